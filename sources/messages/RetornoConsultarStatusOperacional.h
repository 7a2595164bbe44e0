/*
 * Adds statusOperacional to the common fields; it holds all the remaining fields as one text,
 * still separated by "|", not as single values.
 */
#pragma once

#include "messages/EnvioConsultarStatusOperacional.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoConsultarStatusOperacional : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    std::string statusOperacional;
    EnvioConsultarStatusOperacional* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
