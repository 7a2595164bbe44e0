/*
 * Parses with the shared sale layout and adds an echo check against the request that `request`
 * points to.
 */
#pragma once

#include "messages/EnvioEnviarDadosVenda.h"
#include "messages/SaleReplyBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoEnviarDadosVenda : public SaleReplyBase {
public:
    bool isEcho(std::string_view line) override;

    EnvioEnviarDadosVenda* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
