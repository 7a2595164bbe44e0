/*
 * Gathers what follows the common fields into one text, putting back the separators that the split
 * removed: A, B and C become "A|B|C". Without such fields it stays unchanged.
 */
#include "messages/RetornoConsultarStatusOperacional.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoConsultarStatusOperacional::pushReceivedMessage(std::string& text) {
    parseReply(text, [this](Fields fields) {
        for (const auto field : readTexts(readCommonFields(fields), {&statusOperacional})) {
            MessagesUtil::appendField(statusOperacional, field);
        }
    });
}

bool RetornoConsultarStatusOperacional::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
