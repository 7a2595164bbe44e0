/*
 * Reply to EnvioBloquearSAT, limited to the common fields; request starts null and has to be set
 * before parsing.
 */
#pragma once

#include "messages/EnvioBloquearSAT.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoBloquearSAT : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioBloquearSAT* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
