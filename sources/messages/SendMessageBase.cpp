/*
 * Starts a request at session number 0 until a caller sets it.
 */
#include "messages/SendMessageBase.h"

namespace Tavexlib::Transactions::Messages {

SendMessageBase::SendMessageBase() : numeroSessao(0) {}

}  // namespace Tavexlib::Transactions::Messages
