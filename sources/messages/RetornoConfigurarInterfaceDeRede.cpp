/*
 * Uses the common parser unchanged; isEcho lets it skip a repeated request line, and needs request
 * to be set.
 */
#include "messages/RetornoConfigurarInterfaceDeRede.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoConfigurarInterfaceDeRede::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoConfigurarInterfaceDeRede::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
