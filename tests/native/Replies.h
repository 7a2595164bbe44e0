#pragma once

#include <sstream>
#include <string>
#include <type_traits>

/// The reply message that `request` gets from `text`.
template <class Retorno>
Retorno parse(std::string text, std::remove_pointer_t<decltype(Retorno::request)> request = {}) {
    Retorno reply;
    reply.request = &request;
    reply.pushReceivedMessage(text);
    reply.request = nullptr;
    return reply;
}

/// Fields side by side, each followed by a comma, for comparing them all at once.
template <class... Fields>
std::string listed(const Fields&... fields) {
    std::ostringstream list;
    ((list << fields << ','), ...);
    return list.str();
}

/// Of a reply message or a reply record.
std::string commonFields(const auto& reply) {
    return listed(reply.numeroSessao, reply.EEEEE, reply.mensagem, reply.cod, reply.mensagemSEFAZ);
}
