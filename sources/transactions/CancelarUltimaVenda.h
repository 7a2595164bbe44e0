/*
 * Joins the CancelarUltimaVenda request and reply; execute() succeeds only if both carry the same
 * session number.
 */
#pragma once

#include "messages/EnvioCancelarUltimaVenda.h"
#include "messages/RetornoCancelarUltimaVenda.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class CancelarUltimaVenda
    : public Transaction<Messages::EnvioCancelarUltimaVenda, Messages::RetornoCancelarUltimaVenda> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
