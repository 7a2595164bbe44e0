/*
 * The request line comes from requestLine, which gets the whole message.
 */
#include "messages/EnvioCancelarUltimaVenda.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioCancelarUltimaVenda::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
