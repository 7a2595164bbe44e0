/*
 * Checks the reply with the common test, not its log text.
 */
#include "transactions/ExtrairLogs.h"

namespace Tavexlib::Transactions {

bool ExtrairLogs::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
