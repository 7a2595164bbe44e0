/*
 * Replaces the common acceptance test with one that also passes a reply under another session
 * number, even with return code 0, if its `mensagem` is not empty.
 */
#pragma once

#include "messages/EnvioConsultarNumeroSessao.h"
#include "messages/RetornoConsultarNumeroSessao.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ConsultarNumeroSessao : public Transaction<Messages::EnvioConsultarNumeroSessao,
                                                 Messages::RetornoConsultarNumeroSessao> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
