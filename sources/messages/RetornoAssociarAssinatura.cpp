/*
 * Reads a reply that has only the common fields; parsing calls isEcho, so request must be set
 * first.
 */
#include "messages/RetornoAssociarAssinatura.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoAssociarAssinatura::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoAssociarAssinatura::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
