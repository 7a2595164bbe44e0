/*
 * Request for function 2, with dadosVenda after codigoDeAtivacao; fields() copies neither text, so
 * the message must outlive the tuple.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioEnviarDadosVenda : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::EnviarDadosVenda;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, dadosVenda); }

    std::string codigoDeAtivacao;
    std::string dadosVenda;
};

}  // namespace Tavexlib::Transactions::Messages
