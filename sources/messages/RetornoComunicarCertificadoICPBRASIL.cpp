/*
 * Reads the common fields alone; the first line of the text goes to isEcho, which tests it against
 * the request that was set.
 */
#include "messages/RetornoComunicarCertificadoICPBRASIL.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

void RetornoComunicarCertificadoICPBRASIL::pushReceivedMessage(std::string& text) {
    parseReply(text);
}

bool RetornoComunicarCertificadoICPBRASIL::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
