/*
 * Joins the TesteFimAFim request and reply; construction links the two, so echoes can be
 * recognised during the exchange.
 */
#pragma once

#include "messages/EnvioTesteFimAFim.h"
#include "messages/RetornoTesteFimAFim.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class TesteFimAFim
    : public Transaction<Messages::EnvioTesteFimAFim, Messages::RetornoTesteFimAFim> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
