/*
 * Joins the ConsultarStatusOperacional request and reply; validateTransaction() runs only after
 * the exchange has succeeded, so it judges a reply that was received.
 */
#pragma once

#include "messages/EnvioConsultarStatusOperacional.h"
#include "messages/RetornoConsultarStatusOperacional.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ConsultarStatusOperacional : public Transaction<Messages::EnvioConsultarStatusOperacional,
                                                      Messages::RetornoConsultarStatusOperacional> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
