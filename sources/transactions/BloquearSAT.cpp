/*
 * Judges the reply by the common test and nothing else.
 */
#include "transactions/BloquearSAT.h"

namespace Tavexlib::Transactions {

bool BloquearSAT::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
