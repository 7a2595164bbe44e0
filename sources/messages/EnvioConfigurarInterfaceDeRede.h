#pragma once

#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

class EnvioConfigurarInterfaceDeRede : public SendMessageBase {
public:
    static constexpr auto kFunction = sat_function_id_t::ConfigurarInterfaceDeRede;

    std::string pullMessageToSend() override;
    auto fields() const { return std::tie(codigoDeAtivacao, getDadosConfiguracao()); }

    /// Stores `xml` written anew, with its five addresses normalised and every "|" escaped. When it
    /// does not parse, the field stays as it was.
    void setDadosConfiguracao(const std::string& xml);
    const std::string& getDadosConfiguracao() const { return dadosConfiguracao; }

    std::string codigoDeAtivacao;
    std::string dadosConfiguracao;
};

/// An address without the leading zeros of its four numbers, and without what follows them. A text
/// that cannot be read as one comes back unchanged, for the device to refuse.
std::string get_ip(const std::string& ip);

}  // namespace Tavexlib::Transactions::Messages
