#include "Tavex.h"

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "Tavexlib.h"
#include "libtavexlib.h"

namespace {

using Tavexlib::Tavex;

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
        const Request request{arguments...};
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

char* ConsultarSAT(int numeroSessao) {
    return runCommand(&Tavex::consultarSAT, numeroSessao);
}
