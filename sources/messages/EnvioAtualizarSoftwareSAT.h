/*
 * Request for function 10, whose one field is codigoDeAtivacao; fields() ties it by reference, so
 * the tuple must not outlive the message.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioAtualizarSoftwareSAT : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::AtualizarSoftwareSAT;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao); }

    std::string codigoDeAtivacao;
};

}  // namespace Tavexlib::Transactions::Messages
