#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioAssociarAssinatura : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::AssociarAssinatura;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, CNPJvalue, assinaturaCNPJs); }

    std::string codigoDeAtivacao;
    std::string CNPJvalue;
    std::string assinaturaCNPJs;
};

}  // namespace Tavexlib::Transactions::Messages
