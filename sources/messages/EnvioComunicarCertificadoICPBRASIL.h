/*
 * Request for function 1, which carries certificado after codigoDeAtivacao; the tuple from
 * fields() refers to both members and must not outlive them.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioComunicarCertificadoICPBRASIL : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::ComunicarCertificadoICPBRASIL;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, certificado); }

    std::string codigoDeAtivacao;
    std::string certificado;
};

}  // namespace Tavexlib::Transactions::Messages
