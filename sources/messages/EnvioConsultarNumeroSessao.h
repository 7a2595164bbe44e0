/*
 * Request for function 7; cNumeroDeSessao is a field of its own, apart from the numeroSessao that
 * the reply is compared with.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioConsultarNumeroSessao : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::ConsultarNumeroSessao;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, cNumeroDeSessao); }

    std::string codigoDeAtivacao;
    int cNumeroDeSessao = 0;
};

}  // namespace Tavexlib::Transactions::Messages
