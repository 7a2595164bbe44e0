/*
 * Request for function 0, with its four fields tied in the order they are listed; subComando and
 * cUF start at 1 and 35.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioAtivarSAT : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::AtivarSAT;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(subComando, codigoDeAtivacao, CNPJ, cUF); }

    int subComando = 1;
    std::string codigoDeAtivacao;
    std::string CNPJ;
    int cUF = 35;
};

}  // namespace Tavexlib::Transactions::Messages
