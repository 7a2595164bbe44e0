#include "messages/EnvioAssociarAssinatura.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioAssociarAssinatura::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
