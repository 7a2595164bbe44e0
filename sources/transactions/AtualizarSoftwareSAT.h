/*
 * Joins the AtualizarSoftwareSAT request and reply; with a null channel execute() returns false
 * before validateTransaction() is reached.
 */
#pragma once

#include "messages/EnvioAtualizarSoftwareSAT.h"
#include "messages/RetornoAtualizarSoftwareSAT.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class AtualizarSoftwareSAT : public Transaction<Messages::EnvioAtualizarSoftwareSAT,
                                                Messages::RetornoAtualizarSoftwareSAT> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
