/*
 * Parses a reply into the common fields plus one text, and recognises the request's own line when
 * it comes back as an echo.
 */
#include "messages/RetornoExtrairLogs.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoExtrairLogs::pushReceivedMessage(std::string& text) {
    parseReply(text,
               [this](Fields fields) { readTexts(readCommonFields(fields), {&arquivoLogs}); });
}

bool RetornoExtrairLogs::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
