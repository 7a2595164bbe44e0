/*
 * Forwards the decision on the reply to the common test.
 */
#include "transactions/ConsultarStatusOperacional.h"

namespace Tavexlib::Transactions {

bool ConsultarStatusOperacional::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
