/*
 * Leaves the making of the request line to requestLine.
 */
#include "messages/EnvioConsultarNumeroSessao.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioConsultarNumeroSessao::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
