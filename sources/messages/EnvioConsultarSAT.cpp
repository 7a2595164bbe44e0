/*
 * Gets the line from requestLine, though fields() is empty here.
 */
#include "messages/EnvioConsultarSAT.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioConsultarSAT::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
