/* libtavexlib: drives a Tavex SAT fiscal device from 32-bit Windows software. */
#ifndef LIBTAVEXLIB_H
#define LIBTAVEXLIB_H

#ifdef _WIN32
#define TAVEXLIB_CALL __cdecl
#else
#define TAVEXLIB_CALL
#endif

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

/** Whether the device is plugged in. */
bool TAVEXLIB_CALL DispositivoConectado(void);

/* Each command returns the device's reply line, or the empty text; never null. */
char* TAVEXLIB_CALL AtivarSAT(int numeroSessao, int subComando, const char* codigoDeAtivacao,
                              const char* CNPJ, int cUF);
char* TAVEXLIB_CALL ComunicarCertificadoICPBRASIL(int numeroSessao, const char* codigoDeAtivacao,
                                                  const char* certificado);
char* TAVEXLIB_CALL EnviarDadosVenda(int numeroSessao, const char* codigoDeAtivacao,
                                     const char* dadosVenda);
char* TAVEXLIB_CALL CancelarUltimaVenda(int numeroSessao, const char* codigoDeAtivacao,
                                        const char* chave, const char* dadosCancelamento);
char* TAVEXLIB_CALL ConsultarSAT(int numeroSessao);
char* TAVEXLIB_CALL TesteFimAFim(int numeroSessao, const char* codigoDeAtivacao,
                                 const char* dadosVenda);
char* TAVEXLIB_CALL ConsultarStatusOperacional(int numeroSessao, const char* codigoDeAtivacao);
char* TAVEXLIB_CALL ConsultarNumeroSessao(int numeroSessao, const char* codigoDeAtivacao,
                                          int cNumeroDeSessao);
char* TAVEXLIB_CALL ConfigurarInterfaceDeRede(int numeroSessao, const char* codigoDeAtivacao,
                                              const char* dadosConfiguracao);
char* TAVEXLIB_CALL AssociarAssinatura(int numeroSessao, const char* codigoDeAtivacao,
                                       const char* CNPJvalue, const char* assinaturaCNPJs);
char* TAVEXLIB_CALL AtualizarSoftwareSAT(int numeroSessao, const char* codigoDeAtivacao);
char* TAVEXLIB_CALL ExtrairLogs(int numeroSessao, const char* codigoDeAtivacao);
char* TAVEXLIB_CALL BloquearSAT(int numeroSessao, const char* codigoDeAtivacao);
char* TAVEXLIB_CALL DesbloquearSAT(int numeroSessao, const char* codigoDeAtivacao);
char* TAVEXLIB_CALL TrocarCodigoDeAtivacao(int numeroSessao, const char* codigoDeAtivacao,
                                           int opcao, const char* novoCodigo,
                                           const char* confNovoCodigo);

#ifdef __cplusplus
}
#endif

#endif
