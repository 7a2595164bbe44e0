/*
 * Reads the common fields first and then four texts, whose order in the list is their order on the
 * line; echoes are matched against the request.
 */
#include "messages/RetornoTesteFimAFim.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoTesteFimAFim::pushReceivedMessage(std::string& text) {
    parseReply(text, [this](Fields fields) {
        readTexts(readCommonFields(fields),
                  {&arquivoCFeBase64, &timeStamp, &numDocFiscal, &chaveConsulta});
    });
}

bool RetornoTesteFimAFim::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
