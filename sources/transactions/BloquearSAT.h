/*
 * Joins the BloquearSAT request and reply; a reply that carries an error code still passes
 * validateTransaction() as an answer.
 */
#pragma once

#include "messages/EnvioBloquearSAT.h"
#include "messages/RetornoBloquearSAT.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class BloquearSAT : public Transaction<Messages::EnvioBloquearSAT, Messages::RetornoBloquearSAT> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
