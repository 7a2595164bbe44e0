/*
 * Reply to EnvioAtualizarSoftwareSAT, with the common fields alone; request must point to a live
 * message while a reply is parsed.
 */
#pragma once

#include "messages/EnvioAtualizarSoftwareSAT.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoAtualizarSoftwareSAT : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioAtualizarSoftwareSAT* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
