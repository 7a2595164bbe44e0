/*
 * Returns what requestLine makes of the message as it stands.
 */
#include "messages/EnvioExtrairLogs.h"

namespace Tavexlib::Transactions::Messages {

std::string EnvioExtrairLogs::pullMessageToSend() {
    return requestLine(*this);
}

}  // namespace Tavexlib::Transactions::Messages
