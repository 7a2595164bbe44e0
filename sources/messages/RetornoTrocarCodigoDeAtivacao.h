/*
 * Reply without fields of its own. isEcho() reads through `request`, which Transaction points at
 * its own `envio` on construction.
 */
#pragma once

#include "messages/EnvioTrocarCodigoDeAtivacao.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoTrocarCodigoDeAtivacao : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioTrocarCodigoDeAtivacao* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
