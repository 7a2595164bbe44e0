#include "messages/RetornoAtivarSAT.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoAtivarSAT::pushReceivedMessage(std::string& text) {
    parseReply(text, [this](Fields fields) {
        const Fields own = readCommonFields(fields);
        // Only these sub-commands make the device issue a certificate signing request.
        if ((request->subComando == 2 || request->subComando == 3) && own.size() == 1) {
            CSR = own.front();
        }
    });
}

bool RetornoAtivarSAT::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
