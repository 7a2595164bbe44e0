/*
 * Passes this message to requestLine and returns the result.
 */
#include "messages/EnvioDesbloquearSAT.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioDesbloquearSAT::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
