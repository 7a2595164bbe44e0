/*
 * Request for function 11, with codigoDeAtivacao as its one field; the tuple from fields() refers
 * to the member itself.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioExtrairLogs : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::ExtrairLogs;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao); }

    std::string codigoDeAtivacao;
};

}  // namespace Tavexlib::Transactions::Messages
