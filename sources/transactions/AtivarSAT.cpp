/*
 * Leaves the acceptance of the reply to the common test.
 */
#include "transactions/AtivarSAT.h"

namespace Tavexlib::Transactions {

bool AtivarSAT::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
