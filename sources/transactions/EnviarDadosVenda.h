/*
 * Joins the EnviarDadosVenda request and reply; return code 0 is refused, and so is a reply under
 * another session number.
 */
#pragma once

#include "messages/EnvioEnviarDadosVenda.h"
#include "messages/RetornoEnviarDadosVenda.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class EnviarDadosVenda
    : public Transaction<Messages::EnvioEnviarDadosVenda, Messages::RetornoEnviarDadosVenda> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
