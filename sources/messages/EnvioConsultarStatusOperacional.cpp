/*
 * Returns the request line that requestLine makes of this message.
 */
#include "messages/EnvioConsultarStatusOperacional.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioConsultarStatusOperacional::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
