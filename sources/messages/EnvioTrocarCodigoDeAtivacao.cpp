/*
 * Converts the message to its request line by way of requestLine.
 */
#include "messages/EnvioTrocarCodigoDeAtivacao.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioTrocarCodigoDeAtivacao::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
