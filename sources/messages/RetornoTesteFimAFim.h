/*
 * Reply with four texts behind the common fields. Unlike the sale layout it has no CCCC and puts
 * `numDocFiscal` ahead of `chaveConsulta`.
 */
#pragma once

#include "messages/EnvioTesteFimAFim.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoTesteFimAFim : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    std::string arquivoCFeBase64;
    std::string timeStamp;
    std::string numDocFiscal;
    std::string chaveConsulta;
    EnvioTesteFimAFim* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
