#include "Tavexlib.h"

#include <tuple>
#include <utility>

#include "drivers/Win32UsbSerialDevices.h"
#include "transactions/ConsultarSAT.h"

namespace Tavexlib {
namespace {

constexpr const char* kProductName = "Tavex";

// Records and messages use the same field names. A selector ties some of those fields in whichever
// of the two it is given, so that one list serves both sides of a copy.
constexpr auto kCommonFields = [](auto& reply) {
    return std::tie(reply.numeroSessao, reply.EEEEE, reply.mensagem, reply.cod,
                    reply.mensagemSEFAZ);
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
    fill(transaction.envio);
    if (!transaction.execute()) {
        return false;
    }

    kCommonFields(retorno) = kCommonFields(transaction.retorno);
    copied(retorno) = copied(transaction.retorno);
    response = std::move(transaction.retorno.rawResponse);
    return true;
}

bool Tavex::consultarSAT(const consultar_sat_t& request, consultar_sat_retorno_t& retorno,
                         std::string& response) {
    return run<Transactions::ConsultarSAT>(request, retorno, response);
}

}  // namespace Tavexlib
