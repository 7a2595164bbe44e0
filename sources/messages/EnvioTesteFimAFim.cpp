/*
 * Relies on requestLine to turn this message into its line.
 */
#include "messages/EnvioTesteFimAFim.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioTesteFimAFim::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
