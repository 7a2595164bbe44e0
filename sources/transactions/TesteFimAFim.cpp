/*
 * Checks the reply with the common test, not its own texts.
 */
#include "transactions/TesteFimAFim.h"

namespace Tavexlib::Transactions {

bool TesteFimAFim::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
