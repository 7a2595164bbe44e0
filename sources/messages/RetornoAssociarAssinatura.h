/*
 * Reply to EnvioAssociarAssinatura, adding no fields to the common ones; request is a plain
 * pointer that this class does not own.
 */
#pragma once

#include "messages/EnvioAssociarAssinatura.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoAssociarAssinatura : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioAssociarAssinatura* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
