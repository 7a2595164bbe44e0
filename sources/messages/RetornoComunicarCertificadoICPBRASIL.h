/*
 * Reply to EnvioComunicarCertificadoICPBRASIL, without fields beyond the common ones; the message
 * behind request is not owned and must outlive the parse.
 */
#pragma once

#include "messages/EnvioComunicarCertificadoICPBRASIL.h"
#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoComunicarCertificadoICPBRASIL : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;
    bool isEcho(std::string_view line) override;

    EnvioComunicarCertificadoICPBRASIL* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
