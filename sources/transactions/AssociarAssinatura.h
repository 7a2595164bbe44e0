/*
 * Ties EnvioAssociarAssinatura to its reply for one call; execute() sends the one and has
 * validateTransaction() judge the other.
 */
#pragma once

#include "messages/EnvioAssociarAssinatura.h"
#include "messages/RetornoAssociarAssinatura.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class AssociarAssinatura
    : public Transaction<Messages::EnvioAssociarAssinatura, Messages::RetornoAssociarAssinatura> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
