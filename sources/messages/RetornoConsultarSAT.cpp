#include "messages/RetornoConsultarSAT.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoConsultarSAT::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

// This command asks whether the device responds, so it must give up quickly on a silent one.
bool RetornoConsultarSAT::blockingRead() {
    return false;
}

bool RetornoConsultarSAT::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
