/*
 * Produces the request line by passing the message itself to requestLine.
 */
#include "messages/EnvioAtualizarSoftwareSAT.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioAtualizarSoftwareSAT::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
