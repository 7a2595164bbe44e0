/*
 * Joins the ConfigurarInterfaceDeRede request and reply; the inherited constructor borrows the
 * channel, which therefore has to outlive the use of execute().
 */
#pragma once

#include "messages/EnvioConfigurarInterfaceDeRede.h"
#include "messages/RetornoConfigurarInterfaceDeRede.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ConfigurarInterfaceDeRede : public Transaction<Messages::EnvioConfigurarInterfaceDeRede,
                                                     Messages::RetornoConfigurarInterfaceDeRede> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
