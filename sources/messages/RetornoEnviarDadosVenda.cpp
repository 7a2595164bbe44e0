/*
 * Defines the echo check for this reply, dereferencing request, which must be set beforehand.
 */
#include "messages/RetornoEnviarDadosVenda.h"

#include "messages/EchoCheck.h"

namespace Tavexlib::Transactions::Messages {

bool RetornoEnviarDadosVenda::isEcho(std::string_view line) {
    return isEchoOf(*request, line);
}

}  // namespace Tavexlib::Transactions::Messages
