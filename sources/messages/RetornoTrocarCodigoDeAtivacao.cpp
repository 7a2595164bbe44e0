/*
 * Parses replies that add nothing to the common fields, so parseReply() gets no callback, and
 * checks lines for the request's echo.
 */
#include "messages/RetornoTrocarCodigoDeAtivacao.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoTrocarCodigoDeAtivacao::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoTrocarCodigoDeAtivacao::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
