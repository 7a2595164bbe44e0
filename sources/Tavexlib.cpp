#include "Tavexlib.h"

#include <tuple>
#include <utility>

#include "drivers/Win32UsbSerialDevices.h"
#include "transactions/AssociarAssinatura.h"
#include "transactions/AtivarSAT.h"
#include "transactions/AtualizarSoftwareSAT.h"
#include "transactions/BloquearSAT.h"
#include "transactions/CancelarUltimaVenda.h"
#include "transactions/ComunicarCertificadoICPBRASIL.h"
#include "transactions/ConfigurarInterfaceDeRede.h"
#include "transactions/ConsultarNumeroSessao.h"
#include "transactions/ConsultarSAT.h"
#include "transactions/ConsultarStatusOperacional.h"
#include "transactions/DesbloquearSAT.h"
#include "transactions/EnviarDadosVenda.h"
#include "transactions/ExtrairLogs.h"
#include "transactions/TesteFimAFim.h"
#include "transactions/TrocarCodigoDeAtivacao.h"

namespace Tavexlib {
namespace {

constexpr const char* kProductName = "Tavex";

// Records and messages use the same field names. A selector ties some of those fields in whichever
// of the two it is given, so that one list serves both sides of a copy.
constexpr auto kCommonFields = [](auto& reply) {
    return std::tie(reply.numeroSessao, reply.EEEEE, reply.mensagem, reply.cod,
                    reply.mensagemSEFAZ);
};
constexpr auto kSaleTexts = [](auto& reply) {
    return std::tie(reply.arquivoCFeBase64, reply.timeStamp, reply.chaveConsulta,
                    reply.valorTotalCFe, reply.CPFCNPJValue, reply.assinaturaQRCODE);
};
constexpr auto kSaleFields = [](auto& reply) {
    return std::tuple_cat(std::tie(reply.CCCC), kSaleTexts(reply));
};

}  // namespace

std::string Tavex::getSATCommPort() {
    const UsbSerialDevices devices(kProductName, "", "");
    if (devices.productName.empty() || devices.vendorID.empty() || devices.productID.empty()) {
        return {};
    }
    return devices.getCommPort();
}

bool Tavex::connect() {
    const std::string port = getSATCommPort();
    if (port.empty()) {
        return false;
    }
    channel = std::make_shared<Comm::CommChannel>(port);
    return channel->openChannel();
}

bool Tavex::disconnect() {
    const std::lock_guard lock(mutex);
    channel.reset();
    return true;
}

bool Tavex::restart() {
    channel.reset();
    return connect();
}

bool Tavex::isConnected() {
    return UsbSerialDevices::isConnected(kProductName);
}

/// The frame of every command. It deals with the fields that commands share. For a command's own,
/// `fill` writes the request message, `reset` selects the reply fields to clear beforehand and
/// `copied` those to take from an accepted reply.
template <class Command, class Request, class Reply, class Fill, class Reset, class Copied>
bool Tavex::run(const Request& request, Reply& retorno, std::string& response, Fill fill,
                Reset reset, Copied copied) {
    std::unique_lock lock(mutex);
    if (channel == nullptr || !channel->isChannelOpened()) {
        return restart();
    }
    const auto heldChannel = channel;  // Stays alive through another thread's reconnect.
    lock.unlock();

    std::apply([](auto&... fields) { ((fields = {}), ...); },
               std::tuple_cat(kCommonFields(retorno), reset(retorno)));

    Command transaction(heldChannel.get());
    transaction.envio.numeroSessao = request.numeroSessao;
    if constexpr (requires { request.codigoDeAtivacao; }) {
        transaction.envio.codigoDeAtivacao = request.codigoDeAtivacao;
    }
    fill(transaction.envio);
    if (!transaction.execute()) {
        return false;
    }

    kCommonFields(retorno) = kCommonFields(transaction.retorno);
    copied(retorno) = copied(transaction.retorno);
    response = std::move(transaction.retorno.rawResponse);
    return true;
}

bool Tavex::ativarSAT(const ativar_sat_t& request, ativar_sat_retorno_t& retorno,
                      std::string& response) {
    const auto fill = [&](auto& envio) {
        envio.subComando = request.subComando;
        envio.CNPJ = request.CNPJ;
        envio.cUF = request.cUF;
    };
    const auto own = [](auto& reply) { return std::tie(reply.CSR); };
    return run<Transactions::AtivarSAT>(request, retorno, response, fill, own, own);
}

bool Tavex::comunicarCertificadoICPBRASIL(const comunicar_certificado_icpbrasil_t& request,
                                          comunicar_certificado_icpbrasil_retorno_t& retorno,
                                          std::string& response) {
    const auto fill = [&](auto& envio) { envio.certificado = request.certificado; };
    return run<Transactions::ComunicarCertificadoICPBRASIL>(request, retorno, response, fill);
}

bool Tavex::enviarDadosVenda(const enviar_dados_venda_t& request,
                             enviar_dados_venda_retorno_t& retorno, std::string& response) {
    const auto fill = [&](auto& envio) { envio.dadosVenda = request.dadosVenda; };
    return run<Transactions::EnviarDadosVenda>(request, retorno, response, fill, kSaleTexts,
                                               kSaleFields);
}

bool Tavex::cancelarUltimaVenda(const cancelar_ultima_venda_t& request,
                                cancelar_ultima_venda_retorno_t& retorno, std::string& response) {
    const auto fill = [&](auto& envio) {
        envio.chave = request.chave;
        envio.dadosCancelamento = request.dadosCancelamento;
    };
    return run<Transactions::CancelarUltimaVenda>(request, retorno, response, fill, kSaleTexts,
                                                  kSaleFields);
}

bool Tavex::consultarSAT(const consultar_sat_t& request, consultar_sat_retorno_t& retorno,
                         std::string& response) {
    return run<Transactions::ConsultarSAT>(request, retorno, response);
}

bool Tavex::testeFimAFim(const teste_fim_a_fim_t& request, teste_fim_a_fim_retorno_t& retorno,
                         std::string& response) {
    const auto fill = [&](auto& envio) { envio.dadosVenda = request.dadosVenda; };
    const auto own = [](auto& reply) {
        return std::tie(reply.arquivoCFeBase64, reply.timeStamp, reply.numDocFiscal,
                        reply.chaveConsulta);
    };
    return run<Transactions::TesteFimAFim>(request, retorno, response, fill, NoFields{}, own);
}

bool Tavex::consultarStatusOperacional(const consultar_status_operacional_t& request,
                                       consultar_status_operacional_retorno_t& retorno,
                                       std::string& response) {
    const auto own = [](auto& reply) { return std::tie(reply.statusOperacional); };
    return run<Transactions::ConsultarStatusOperacional>(request, retorno, response, NoFields{},
                                                         own, own);
}

bool Tavex::consultarNumeroSessao(const consultar_numero_sessao_t& request,
                                  consultar_numero_sessao_retorno_t& retorno,
                                  std::string& response) {
    const auto fill = [&](auto& envio) { envio.cNumeroDeSessao = request.cNumeroDeSessao; };
    return run<Transactions::ConsultarNumeroSessao>(request, retorno, response, fill);
}

bool Tavex::configurarInterfaceDeRede(const configurar_interface_rede_t& request,
                                      configurar_interface_rede_retorno_t& retorno,
                                      std::string& response) {
    const auto fill = [&](auto& envio) { envio.setDadosConfiguracao(request.dadosConfiguracao); };
    return run<Transactions::ConfigurarInterfaceDeRede>(request, retorno, response, fill);
}

bool Tavex::associarAssinatura(const associar_assinatura_t& request,
                               associar_assinatura_retorno_t& retorno, std::string& response) {
    const auto fill = [&](auto& envio) {
        envio.CNPJvalue = request.CNPJvalue;
        envio.assinaturaCNPJs = request.assinaturaCNPJs;
    };
    return run<Transactions::AssociarAssinatura>(request, retorno, response, fill);
}

bool Tavex::atualizarSoftwareSAT(const atualizar_software_t& request,
                                 atualizar_software_retorno_t& retorno, std::string& response) {
    return run<Transactions::AtualizarSoftwareSAT>(request, retorno, response);
}

bool Tavex::extrairLogs(const extrair_log_t& request, extrair_log_retorno_t& retorno,
                        std::string& response) {
    const auto own = [](auto& reply) { return std::tie(reply.arquivoLogs); };
    return run<Transactions::ExtrairLogs>(request, retorno, response, NoFields{}, own, own);
}

bool Tavex::bloquearSAT(const bloquear_sat_t& request, bloquear_sat_retorno_t& retorno,
                        std::string& response) {
    return run<Transactions::BloquearSAT>(request, retorno, response);
}

bool Tavex::desbloquearSAT(const desbloquear_sat_t& request, desbloquear_sat_retorno_t& retorno,
                           std::string& response) {
    return run<Transactions::DesbloquearSAT>(request, retorno, response);
}

bool Tavex::trocarCodigoDeAtivacao(const trocar_codigo_ativacao_t& request,
                                   trocar_codigo_ativacao_retorno_t& retorno,
                                   std::string& response) {
    const auto fill = [&](auto& envio) {
        envio.opcao = request.opcao;
        envio.novoCodigo = request.novoCodigo;
        envio.confNovoCodigo = request.confNovoCodigo;
    };
    return run<Transactions::TrocarCodigoDeAtivacao>(request, retorno, response, fill);
}

}  // namespace Tavexlib
