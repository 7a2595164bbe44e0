/*
 * Reply with one text behind the common fields. `request` is borrowed and must be set before
 * isEcho(), which dereferences it.
 */
#pragma once

#include "messages/EnvioExtrairLogs.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoExtrairLogs : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    std::string arquivoLogs;
    EnvioExtrairLogs* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
