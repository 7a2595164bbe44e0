/*
 * Adds CSR to the common fields, filled only when subComando is 2 or 3 and exactly one more field
 * follows.
 */
#pragma once

#include "messages/EnvioAtivarSAT.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoAtivarSAT : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    std::string CSR;
    EnvioAtivarSAT* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
