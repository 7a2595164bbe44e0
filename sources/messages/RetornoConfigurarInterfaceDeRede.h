/*
 * Reply to EnvioConfigurarInterfaceDeRede, holding just the common fields; set request before text
 * is pushed, since the echo check dereferences it.
 */
#pragma once

#include "messages/EnvioConfigurarInterfaceDeRede.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoConfigurarInterfaceDeRede : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioConfigurarInterfaceDeRede* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
