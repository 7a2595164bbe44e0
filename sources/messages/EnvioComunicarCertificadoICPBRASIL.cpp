/*
 * Hands the message to requestLine and returns the line it makes.
 */
#include "messages/EnvioComunicarCertificadoICPBRASIL.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioComunicarCertificadoICPBRASIL::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
