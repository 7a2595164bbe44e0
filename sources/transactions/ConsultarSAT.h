/*
 * Joins the ConsultarSAT request and reply; execute() fails on an empty `mensagem`, whatever the
 * return code.
 */
#pragma once

#include "messages/EnvioConsultarSAT.h"
#include "messages/RetornoConsultarSAT.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ConsultarSAT
    : public Transaction<Messages::EnvioConsultarSAT, Messages::RetornoConsultarSAT> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
