/*
 * The common parser does the reading, and isEcho dereferences request, which must be set by then.
 */
#include "messages/RetornoBloquearSAT.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoBloquearSAT::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoBloquearSAT::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
