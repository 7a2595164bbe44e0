/*
 * Gives the reply to the common parser, which calls back isEcho and so needs request to be set.
 */
#include "messages/RetornoAtualizarSoftwareSAT.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoAtualizarSoftwareSAT::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoAtualizarSoftwareSAT::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
