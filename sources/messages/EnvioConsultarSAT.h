/*
 * Request for function 4, which has no fields of its own, so fields() returns an empty tuple.
 */
#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioConsultarSAT : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::ConsultarSAT;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(); }
};

}  // namespace Tavexlib::Transactions::Messages
