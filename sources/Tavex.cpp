#include "Tavex.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "Tavexlib.h"
#include "libtavexlib.h"
#include "messages/MessagesUtil.h"

namespace {

using Tavexlib::Tavex;
namespace MessagesUtil = Tavexlib::Transactions::Messages::MessagesUtil;

Tavex s_tavex;
bool _init = false;

/// MinGW's runtime allocates when a thread first throws, and crashes if it cannot. So an exhausted
/// heap has to be noticed before `new` does, which throws even inside its nothrow form.
bool heapHasRoom() noexcept {
    constexpr std::size_t kRoomBytes = 65'536;
    void* volatile const room = std::malloc(kRoomBytes);  // Or the compiler may drop the request.
    const bool granted = room != nullptr;
    std::free(room);
    return granted;
}

/// The export boundary. No exception may reach a C caller, so one that gets this far becomes
/// false or null.
template <class Call>
auto guarded(Call call) noexcept {
    using Result = decltype(call());
    try {
        return heapHasRoom() ? call() : Result{};
    } catch (...) {
        return Result{};
    }
}

/// An XML argument. Unlike other texts it may hold "|", as long as something rewrites that.
struct Document {
    const char* text;
    void (*rewrite)(std::string&) = [](std::string&) {};
};

void pipesToHyphens(std::string& text) {
    std::replace(text.begin(), text.end(), MessagesUtil::kSeparator, '-');
}

bool isUsable(int /*number*/) {
    return true;
}

/// The line has no escape for "|", so a text that holds one would shift the fields after it.
bool isUsable(const char* text) {
    return text != nullptr && !MessagesUtil::holdsSeparator(text);
}

bool isUsable(Document document) {
    return document.text != nullptr;
}

template <class Argument>
Argument toField(Argument argument) {
    return argument;
}

std::string toField(Document document) {
    std::string field = document.text;
    document.rewrite(field);
    return field;
}

char* newBuffer(const std::string& text) {
    char* buffer = new char[text.size() + 1]{};
    text.copy(buffer, text.size());
    return buffer;
}

/// The road of every command: from the C arguments, in the order of the request record's fields,
/// to the buffer that the caller gets.
template <class Request, class Reply, class... Arguments>
char* runCommand(bool (Tavex::*command)(const Request&, Reply&, std::string&),
                 Arguments... arguments) noexcept {
    char* const result = guarded([&]() -> char* {
        if (!(isUsable(arguments) && ...)) {
            return nullptr;
        }
        const Request request{toField(arguments)...};
        Reply retorno;
        std::string response;
        const bool answered = (s_tavex.*command)(request, retorno, response) && !response.empty();
        return answered ? newBuffer(response) : nullptr;
    });
    return result != nullptr ? result : retornoInvalido();
}

}  // namespace

char* retornoInvalido() noexcept {
    constexpr std::size_t kBytes = 4;
    static char lastResort[kBytes];
    char* const buffer = heapHasRoom() ? new (std::nothrow) char[kBytes]{} : nullptr;
    return buffer != nullptr ? buffer : lastResort;
}

void replacePipeXml(std::string& text) {
    text = MessagesUtil::escapePipesForXml(text);
}

bool TavexlibInit() {
    if (!_init) {
        try {
            _init = s_tavex.connect();
        } catch (const std::exception&) {
            _init = false;
        }
    }
    return _init;
}

bool TavexlibDeInit() {
    const bool disconnected = s_tavex.disconnect();
    if (disconnected) {
        _init = false;
    }
    return disconnected;
}

bool DispositivoConectado() {
    return guarded([] { return s_tavex.isConnected(); });
}

char* AtivarSAT(int numeroSessao, int subComando, const char* codigoDeAtivacao, const char* CNPJ,
                int cUF) {
    if (subComando != 1) {
        return retornoInvalido();
    }
    return runCommand(&Tavex::ativarSAT, numeroSessao, subComando, codigoDeAtivacao, CNPJ, cUF);
}

char* ComunicarCertificadoICPBRASIL(int numeroSessao, const char* codigoDeAtivacao,
                                    const char* certificado) {
    return runCommand(&Tavex::comunicarCertificadoICPBRASIL, numeroSessao, codigoDeAtivacao,
                      certificado);
}

char* EnviarDadosVenda(int numeroSessao, const char* codigoDeAtivacao, const char* dadosVenda) {
    const auto prepareSale = [](std::string& xml) {
        pipesToHyphens(xml);
        replacePipeXml(xml);
    };
    return runCommand(&Tavex::enviarDadosVenda, numeroSessao, codigoDeAtivacao,
                      Document{dadosVenda, prepareSale});
}

char* CancelarUltimaVenda(int numeroSessao, const char* codigoDeAtivacao, const char* chave,
                          const char* dadosCancelamento) {
    return runCommand(&Tavex::cancelarUltimaVenda, numeroSessao, codigoDeAtivacao, chave,
                      Document{dadosCancelamento, pipesToHyphens});
}

char* ConsultarSAT(int numeroSessao) {
    return runCommand(&Tavex::consultarSAT, numeroSessao);
}

char* TesteFimAFim(int numeroSessao, const char* codigoDeAtivacao, const char* dadosVenda) {
    return runCommand(&Tavex::testeFimAFim, numeroSessao, codigoDeAtivacao,
                      Document{dadosVenda, pipesToHyphens});
}

char* ConsultarStatusOperacional(int numeroSessao, const char* codigoDeAtivacao) {
    return runCommand(&Tavex::consultarStatusOperacional, numeroSessao, codigoDeAtivacao);
}

char* ConsultarNumeroSessao(int numeroSessao, const char* codigoDeAtivacao, int cNumeroDeSessao) {
    if (cNumeroDeSessao <= 0) {
        return retornoInvalido();
    }
    // An earlier call's reply is the record's `mensagem`. The reply text is the same, so the common
    // road serves for it too.
    return runCommand(&Tavex::consultarNumeroSessao, numeroSessao, codigoDeAtivacao,
                      cNumeroDeSessao);
}

char* ConfigurarInterfaceDeRede(int numeroSessao, const char* codigoDeAtivacao,
                                const char* dadosConfiguracao) {
    // The request message escapes its pipes, once it has parsed it.
    return runCommand(&Tavex::configurarInterfaceDeRede, numeroSessao, codigoDeAtivacao,
                      Document{dadosConfiguracao});
}

char* AssociarAssinatura(int numeroSessao, const char* codigoDeAtivacao, const char* CNPJvalue,
                         const char* assinaturaCNPJs) {
    return runCommand(&Tavex::associarAssinatura, numeroSessao, codigoDeAtivacao, CNPJvalue,
                      assinaturaCNPJs);
}

char* AtualizarSoftwareSAT(int numeroSessao, const char* codigoDeAtivacao) {
    return runCommand(&Tavex::atualizarSoftwareSAT, numeroSessao, codigoDeAtivacao);
}

char* ExtrairLogs(int numeroSessao, const char* codigoDeAtivacao) {
    return runCommand(&Tavex::extrairLogs, numeroSessao, codigoDeAtivacao);
}

char* BloquearSAT(int numeroSessao, const char* codigoDeAtivacao) {
    return runCommand(&Tavex::bloquearSAT, numeroSessao, codigoDeAtivacao);
}

char* DesbloquearSAT(int numeroSessao, const char* codigoDeAtivacao) {
    return runCommand(&Tavex::desbloquearSAT, numeroSessao, codigoDeAtivacao);
}

char* TrocarCodigoDeAtivacao(int numeroSessao, const char* codigoDeAtivacao, int opcao,
                             const char* novoCodigo, const char* confNovoCodigo) {
    return runCommand(&Tavex::trocarCodigoDeAtivacao, numeroSessao, codigoDeAtivacao, opcao,
                      novoCodigo, confNovoCodigo);
}
