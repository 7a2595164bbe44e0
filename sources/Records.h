#pragma once

#include <string>

// For each command, the caller's arguments (`_t`) and the decoded reply (`_retorno_t`), both in the
// order of the fields on the line.
namespace Tavexlib {

struct common_retorno_t {
    int numeroSessao = 0;
    int EEEEE = 0;
    std::string mensagem;
    int cod = 0;
    std::string mensagemSEFAZ;
};

struct sale_retorno_t {
    int numeroSessao = 0;
    int EEEEE = 0;
    int CCCC = 0;
    std::string mensagem;
    int cod = 0;
    std::string mensagemSEFAZ;
    std::string arquivoCFeBase64;
    std::string timeStamp;
    std::string chaveConsulta;
    std::string valorTotalCFe;
    std::string CPFCNPJValue;
    std::string assinaturaQRCODE;
};

struct ativar_sat_t {
    int numeroSessao = 0;
    int subComando = 0;
    std::string codigoDeAtivacao;
    std::string CNPJ;
    int cUF = 0;
};
struct ativar_sat_retorno_t : common_retorno_t {
    std::string CSR;
};

struct comunicar_certificado_icpbrasil_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string certificado;
};
struct comunicar_certificado_icpbrasil_retorno_t : common_retorno_t {};

struct enviar_dados_venda_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string dadosVenda;
};
struct enviar_dados_venda_retorno_t : sale_retorno_t {};

struct cancelar_ultima_venda_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string chave;
    std::string dadosCancelamento;
};
struct cancelar_ultima_venda_retorno_t : sale_retorno_t {};

struct consultar_sat_t {
    int numeroSessao = 0;
};
struct consultar_sat_retorno_t : common_retorno_t {};

struct teste_fim_a_fim_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string dadosVenda;
};
struct teste_fim_a_fim_retorno_t : common_retorno_t {
    std::string arquivoCFeBase64;
    std::string timeStamp;
    std::string numDocFiscal;
    std::string chaveConsulta;
};

struct consultar_status_operacional_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
};
struct consultar_status_operacional_retorno_t : common_retorno_t {
    std::string statusOperacional;
};

struct consultar_numero_sessao_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    int cNumeroDeSessao = 0;
};
struct consultar_numero_sessao_retorno_t : common_retorno_t {};

struct configurar_interface_rede_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string dadosConfiguracao;
};
struct configurar_interface_rede_retorno_t : common_retorno_t {};

struct associar_assinatura_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    std::string CNPJvalue;
    std::string assinaturaCNPJs;
};
struct associar_assinatura_retorno_t {
    int numeroSessao = 0;
    int EEEEE = 0;
    int CCCC = 0;  ///< No reply fills it.
    std::string mensagem;
    int cod = 0;
    std::string mensagemSEFAZ;
};

struct atualizar_software_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
};
struct atualizar_software_retorno_t : common_retorno_t {};

struct extrair_log_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
};
struct extrair_log_retorno_t : common_retorno_t {
    std::string arquivoLogs;
};

struct bloquear_sat_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
};
struct bloquear_sat_retorno_t : common_retorno_t {};

struct desbloquear_sat_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
};
struct desbloquear_sat_retorno_t : common_retorno_t {};

struct trocar_codigo_ativacao_t {
    int numeroSessao = 0;
    std::string codigoDeAtivacao;
    int opcao = 0;
    std::string novoCodigo;
    std::string confNovoCodigo;
};
struct trocar_codigo_ativacao_retorno_t : common_retorno_t {};

}  // namespace Tavexlib
