/*
 * Joins the ExtrairLogs request and reply; true from execute() means that an answer came, which
 * may be an error code.
 */
#pragma once

#include "messages/EnvioExtrairLogs.h"
#include "messages/RetornoExtrairLogs.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ExtrairLogs : public Transaction<Messages::EnvioExtrairLogs, Messages::RetornoExtrairLogs> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
