/*
 * Reply to EnvioDesbloquearSAT, which needs no fields beyond the common ones; request is not owned
 * and starts out null.
 */
#pragma once

#include "messages/EnvioDesbloquearSAT.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoDesbloquearSAT : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioDesbloquearSAT* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
