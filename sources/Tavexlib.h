#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "Records.h"
#include "drivers/CommChannel.h"

namespace Tavexlib {

/// The device: owns the channel to it, and runs each command as one transaction.
class Tavex {
public:
    /// The path of the device's port, or the empty text.
    std::string getSATCommPort();

    /// Opens a new channel on the device's port; with no port found, keeps the old one. Takes no
    /// lock: it runs at load, before any command can, and inside a command's reconnect.
    bool connect();

    /// Lets go of the channel, whose port closes once no exchange uses it. Always true.
    bool disconnect();

    /// Lets go of the channel, then connects. A command calls this with the lock held.
    bool restart();

    /// Whether the device is plugged in. Waits for nothing.
    bool isConnected();

    // A command is true when a reply was accepted: `retorno` and `response` then hold it. It is
    // also true, with both untouched, when it found the port closed and reconnected instead.

    bool ativarSAT(const ativar_sat_t& request, ativar_sat_retorno_t& retorno,
                   std::string& response);
    bool comunicarCertificadoICPBRASIL(const comunicar_certificado_icpbrasil_t& request,
                                       comunicar_certificado_icpbrasil_retorno_t& retorno,
                                       std::string& response);
    bool enviarDadosVenda(const enviar_dados_venda_t& request,
                          enviar_dados_venda_retorno_t& retorno, std::string& response);
    bool cancelarUltimaVenda(const cancelar_ultima_venda_t& request,
                             cancelar_ultima_venda_retorno_t& retorno, std::string& response);
    bool consultarSAT(const consultar_sat_t& request, consultar_sat_retorno_t& retorno,
                      std::string& response);
    bool testeFimAFim(const teste_fim_a_fim_t& request, teste_fim_a_fim_retorno_t& retorno,
                      std::string& response);
    bool consultarStatusOperacional(const consultar_status_operacional_t& request,
                                    consultar_status_operacional_retorno_t& retorno,
                                    std::string& response);
    bool consultarNumeroSessao(const consultar_numero_sessao_t& request,
                               consultar_numero_sessao_retorno_t& retorno, std::string& response);
    bool configurarInterfaceDeRede(const configurar_interface_rede_t& request,
                                   configurar_interface_rede_retorno_t& retorno,
                                   std::string& response);
    bool associarAssinatura(const associar_assinatura_t& request,
                            associar_assinatura_retorno_t& retorno, std::string& response);
    bool atualizarSoftwareSAT(const atualizar_software_t& request,
                              atualizar_software_retorno_t& retorno, std::string& response);
    bool extrairLogs(const extrair_log_t& request, extrair_log_retorno_t& retorno,
                     std::string& response);
    bool bloquearSAT(const bloquear_sat_t& request, bloquear_sat_retorno_t& retorno,
                     std::string& response);
    bool desbloquearSAT(const desbloquear_sat_t& request, desbloquear_sat_retorno_t& retorno,
                        std::string& response);
    bool trocarCodigoDeAtivacao(const trocar_codigo_ativacao_t& request,
                                trocar_codigo_ativacao_retorno_t& retorno, std::string& response);

private:
    struct NoFields {
        std::tuple<> operator()(const auto&) const { return {}; }
    };

    template <class Command, class Request, class Reply, class Fill = NoFields,
              class Reset = NoFields, class Copied = NoFields>
    bool run(const Request& request, Reply& retorno, std::string& response, Fill fill = {},
             Reset reset = {}, Copied copied = {});

    std::shared_ptr<Comm::CommChannel> channel;  ///< Shared with the exchanges under way.
    std::mutex mutex;  ///< Guards `channel`; never held during an exchange.
};

}  // namespace Tavexlib
