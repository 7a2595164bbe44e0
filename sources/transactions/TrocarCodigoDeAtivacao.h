/*
 * Joins the TrocarCodigoDeAtivacao request and reply; its reply type adds no fields, so the common
 * ones are the whole result of execute().
 */
#pragma once

#include "messages/EnvioTrocarCodigoDeAtivacao.h"
#include "messages/RetornoTrocarCodigoDeAtivacao.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class TrocarCodigoDeAtivacao : public Transaction<Messages::EnvioTrocarCodigoDeAtivacao,
                                                  Messages::RetornoTrocarCodigoDeAtivacao> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
