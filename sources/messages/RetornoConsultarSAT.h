/*
 * Reply with the common fields alone; unlike the base class, it overrides blockingRead, so that
 * the channel polls for it.
 */
#pragma once

#include "messages/EnvioConsultarSAT.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoConsultarSAT : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool blockingRead() override;
    bool isEcho(std::string_view line) override;

    EnvioConsultarSAT* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
