/*
 * Has requestLine make the request line from this message.
 */
#include "messages/EnvioEnviarDadosVenda.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioEnviarDadosVenda::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
