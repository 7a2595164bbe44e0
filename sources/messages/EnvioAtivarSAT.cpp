#include "messages/EnvioAtivarSAT.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioAtivarSAT::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
