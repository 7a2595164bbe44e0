#include "messages/RetornoConsultarNumeroSessao.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoConsultarNumeroSessao::pushReceivedMessage(std::string& text) {
    parseReply(text, [this](Fields fields) {
        if (fields.size() < kRequiredFields || !MessagesUtil::isDigits(fields.front())) {
            return;
        }
        numeroSessao = MessagesUtil::readNumber(fields.front());
        if (numeroSessao == request->numeroSessao) {
            readCommonFields(fields);
        } else {
            // The stored reply of an earlier call, whose layout may be any command's.
            mensagem = rawResponse;
        }
    });
}

bool RetornoConsultarNumeroSessao::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
