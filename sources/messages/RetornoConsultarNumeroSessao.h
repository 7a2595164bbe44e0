/*
 * Reply that may hold another session's stored answer; request->numeroSessao decides whether it is
 * parsed or goes whole into mensagem.
 */
#pragma once

#include "messages/EnvioConsultarNumeroSessao.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoConsultarNumeroSessao : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioConsultarNumeroSessao* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
