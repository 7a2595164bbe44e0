/*
 * Request for function 13, with codigoDeAtivacao as its one field, tied by reference and valid
 * while the message lives.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioDesbloquearSAT : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::DesbloquearSAT;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao); }

    std::string codigoDeAtivacao;
};

}  // namespace Tavexlib::Transactions::Messages
