/*
 * Supplies only the echo check, which needs request to point to the message sent.
 */
#include "messages/RetornoCancelarUltimaVenda.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

bool RetornoCancelarUltimaVenda::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
