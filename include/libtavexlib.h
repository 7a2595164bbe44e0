/*
 * libtavexlib: drives a Tavex SAT fiscal device from 32-bit software on Windows Vista or later.
 *
 * Loading the DLL finds the device and opens its serial port for exclusive use; unloading closes
 * the port. Loading succeeds without a device too. A port that is found but cannot be opened puts
 * "CreateFile failed with error: " and Windows' error number on standard error, which is all that
 * the library ever prints.
 *
 * All functions are cdecl. What follows holds for the fifteen commands, which are all of the
 * functions but DispositivoConectado.
 *
 * ARGUMENTS
 *   numeroSessao      Your number for this call, which ties the reply to it. Give each call a new
 *                     one. Do not make it negative: a reply that bears such a number is refused.
 *   codigoDeAtivacao  The device's activation code.
 *
 *   Texts are zero-terminated bytes that the library only reads, and does not transcode. A text may
 *   be empty, but not null. Its line feeds are dropped, since a request is one line. It must not
 *   hold "|", which separates that line's fields, unless its function says otherwise.
 *
 * THE REPLY
 *   A command returns the device's reply line, without carriage returns and line feed:
 *
 *       numeroSessao|EEEEE|mensagem|cod|mensagemSEFAZ
 *
 *   numeroSessao is filled with zeros to six characters, and the rest is as the device sent it.
 *   EEEEE is the device's return code. Look at it: a command that the device turned down has a
 *   reply too. mensagem is the device's message; cod and mensagemSEFAZ are the tax authority's code
 *   and message. Some commands add fields, and those after mensagem may be missing.
 *
 * THE EMPTY RESULT
 *   A command never returns null. It returns "" and sends nothing when
 *   - an argument is refused: a null text, a "|", or a value that the function rules out;
 *   - the port is not open, because the device was absent, unplugged or held by another program.
 *     The call then tries to reconnect instead. If that works, the next call reaches the device.
 *
 *   It also returns "", although the device may have run the command, when
 *   - writing to or reading from the port fails;
 *   - no whole reply line comes in time;
 *   - a further read is needed after 2 MiB have come, counting the device's echo of the request;
 *   - the answer is garbled, or is anything but one line with or without that echo in front;
 *   - the reply has another numeroSessao, return code 0 or an empty mensagem;
 *   - memory runs out.
 *
 *   So before repeating a sale that returned "", ask for its reply with ConsultarNumeroSessao.
 *
 * THE RETURNED BUFFER
 *   Each call returns a new buffer, also for "". It is the caller's: the library never changes or
 *   frees it, and exports no function that does. Do not pass it to your own free or delete, which
 *   may use another heap. When memory has run out, "" comes in a buffer that is shared.
 *
 * THREADS
 *   Any thread may call any function at any time. Overlapping commands take turns on the port, and
 *   each gets its own reply. The library starts no thread. A process may exit during a call, but
 *   must not unload the DLL during one.
 *
 * WAITING
 *   A command first waits for those ahead of it. ConsultarSAT then gives up after about 5 seconds
 *   of silence. The others wait through up to 50 reads of 17.5 minutes, which is 14.6 hours, since
 *   activation and updates are slow. A call cannot be cancelled.
 */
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

/**
 * Whether the device is plugged in, as a one-byte bool. It looks only at the list of USB devices:
 * it waits for no command, does not connect, and is true also while another program has the port.
 */
bool TAVEXLIB_CALL DispositivoConectado(void);

/**
 * Activates the device.
 * @param subComando  The kind of activation. Only 1 is accepted.
 * @param CNPJ        The taxpayer's number.
 * @param cUF         The code of the taxpayer's state, such as 35.
 */
char* TAVEXLIB_CALL AtivarSAT(int numeroSessao, int subComando, const char* codigoDeAtivacao,
                              const char* CNPJ, int cUF);

/**
 * Hands the device its certificate.
 * @param certificado  The certificate, as text.
 */
char* TAVEXLIB_CALL ComunicarCertificadoICPBRASIL(int numeroSessao, const char* codigoDeAtivacao,
                                                  const char* certificado);

/**
 * Sends a sale, for which the device issues a receipt. The reply has a layout of its own:
 *
 *     numeroSessao|EEEEE|CCCC|mensagem|cod|mensagemSEFAZ|arquivoCFeBase64|timeStamp|
 *     chaveConsulta|valorTotalCFe|CPFCNPJValue|assinaturaQRCODE
 *
 * @param dadosVenda  The sale document. Each "|" in it is sent as "-".
 */
char* TAVEXLIB_CALL EnviarDadosVenda(int numeroSessao, const char* codigoDeAtivacao,
                                     const char* dadosVenda);

/**
 * Cancels the last sale. The reply has the layout of a sale's.
 * @param chave              The access key of that sale.
 * @param dadosCancelamento  The cancellation document. Each "|" in it is sent as "-".
 */
char* TAVEXLIB_CALL CancelarUltimaVenda(int numeroSessao, const char* codigoDeAtivacao,
                                        const char* chave, const char* dadosCancelamento);

/** Asks whether the device responds. The only command that gives up quickly when it does not. */
char* TAVEXLIB_CALL ConsultarSAT(int numeroSessao);

/**
 * Runs an end-to-end test. The reply adds arquivoCFeBase64|timeStamp|numDocFiscal|chaveConsulta.
 * @param dadosVenda  A sale document to test with. Each "|" in it is sent as "-".
 */
char* TAVEXLIB_CALL TesteFimAFim(int numeroSessao, const char* codigoDeAtivacao,
                                 const char* dadosVenda);

/** Asks for the device's operational status, which the reply adds as any number of fields. */
char* TAVEXLIB_CALL ConsultarStatusOperacional(int numeroSessao, const char* codigoDeAtivacao);

/**
 * Fetches the reply to an earlier call again, in that call's layout and under that call's number.
 * A reply under this call's own numeroSessao is the device's answer about the query itself. One of
 * three fields or more under any other number is returned unchecked, so compare that number.
 * @param cNumeroDeSessao  The numeroSessao of the earlier call. It must be greater than 0.
 */
char* TAVEXLIB_CALL ConsultarNumeroSessao(int numeroSessao, const char* codigoDeAtivacao,
                                          int cNumeroDeSessao);

/**
 * Configures the device's network interface.
 * @param dadosConfiguracao  An XML document with the root "config". It is sent written anew,
 *     without comments, and with each "|" as "&#x7c;". The addresses in lanIP, lanMask, lanGW,
 *     lanDNS1 and lanDNS2 lose their leading zeros and any text behind them; what cannot be read as
 *     an address stays as it is. A document that does not parse is sent as an empty field.
 */
char* TAVEXLIB_CALL ConfigurarInterfaceDeRede(int numeroSessao, const char* codigoDeAtivacao,
                                              const char* dadosConfiguracao);

/**
 * Associates a signature with the device.
 * @param CNPJvalue        The text of CNPJ numbers that was signed.
 * @param assinaturaCNPJs  The signature over that text.
 */
char* TAVEXLIB_CALL AssociarAssinatura(int numeroSessao, const char* codigoDeAtivacao,
                                       const char* CNPJvalue, const char* assinaturaCNPJs);

/** Has the device update its software. */
char* TAVEXLIB_CALL AtualizarSoftwareSAT(int numeroSessao, const char* codigoDeAtivacao);

/** Fetches the device's log. The reply adds it as arquivoLogs. */
char* TAVEXLIB_CALL ExtrairLogs(int numeroSessao, const char* codigoDeAtivacao);

/** Blocks the device. */
char* TAVEXLIB_CALL BloquearSAT(int numeroSessao, const char* codigoDeAtivacao);

/** Unblocks the device. */
char* TAVEXLIB_CALL DesbloquearSAT(int numeroSessao, const char* codigoDeAtivacao);

/**
 * Replaces the activation code.
 * @param opcao           Which code is to be changed. It is passed on unchecked.
 * @param novoCodigo      The new code.
 * @param confNovoCodigo  The new code again. The library does not compare the two.
 */
char* TAVEXLIB_CALL TrocarCodigoDeAtivacao(int numeroSessao, const char* codigoDeAtivacao,
                                           int opcao, const char* novoCodigo,
                                           const char* confNovoCodigo);

#ifdef __cplusplus
}
#endif

#endif
