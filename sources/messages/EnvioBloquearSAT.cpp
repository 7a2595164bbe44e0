/*
 * Produces the request line by giving the message to requestLine.
 */
#include "messages/EnvioBloquearSAT.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioBloquearSAT::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
