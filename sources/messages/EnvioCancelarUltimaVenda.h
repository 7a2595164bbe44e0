/*
 * Request for function 3, with codigoDeAtivacao first, then chave and dadosCancelamento; fields()
 * returns references, so the tuple must not outlive the message.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioCancelarUltimaVenda : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::CancelarUltimaVenda;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, chave, dadosCancelamento); }

    std::string codigoDeAtivacao;
    std::string chave;
    std::string dadosCancelamento;
};

}  // namespace Tavexlib::Transactions::Messages
