/*
 * Request for function 14, with opcao between the current codigoDeAtivacao and the two texts
 * novoCodigo and confNovoCodigo; opcao is 1 unless set, and nothing here compares the two texts.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioTrocarCodigoDeAtivacao : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::TrocarCodigoDeAtivacao;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, opcao, novoCodigo, confNovoCodigo); }

    std::string codigoDeAtivacao;
    int opcao = 1;
    std::string novoCodigo;
    std::string confNovoCodigo;
};

}  // namespace Tavexlib::Transactions::Messages
