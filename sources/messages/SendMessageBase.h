#pragma once

#include <string>
#include <tuple>

#include "messages/ICommSendMessage.h"
#include "messages/MessagesUtil.h"

namespace Tavexlib::Transactions::Messages {

/// Base of the requests. Each one names its command in `kFunction` and ties the fields that follow
/// `numeroSessao`, in line order, in `fields()`. Its line and its echo check both follow from that.
class SendMessageBase : public Comm::ICommSendMessage {
public:
    SendMessageBase();

    int numeroSessao;
};

template <class Envio>
std::string requestLine(const Envio& request) {
    return std::apply(
        [&](const auto&... fields) {
            return MessagesUtil::functionToPipe(Envio::kFunction, request.numeroSessao, fields...);
        },
        request.fields());
}

}  // namespace Tavexlib::Transactions::Messages
