/*
 * Joins the AtivarSAT request and reply in one object, so that execute() can drive both over the
 * inherited channel.
 */
#pragma once

#include "messages/EnvioAtivarSAT.h"
#include "messages/RetornoAtivarSAT.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class AtivarSAT : public Transaction<Messages::EnvioAtivarSAT, Messages::RetornoAtivarSAT> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
