/*
 * Joins the DesbloquearSAT request and reply; the object can't be copied because its reply points
 * at its own request.
 */
#pragma once

#include "messages/EnvioDesbloquearSAT.h"
#include "messages/RetornoDesbloquearSAT.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class DesbloquearSAT
    : public Transaction<Messages::EnvioDesbloquearSAT, Messages::RetornoDesbloquearSAT> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
