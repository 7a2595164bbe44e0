/*
 * Parses the common fields only; request must be set beforehand, as the parser asks isEcho about
 * the first line.
 */
#include "messages/RetornoDesbloquearSAT.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoDesbloquearSAT::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoDesbloquearSAT::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
