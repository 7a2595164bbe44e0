/*
 * Accepts the reply on the base class's common test alone.
 */
#include "transactions/AssociarAssinatura.h"

namespace Tavexlib::Transactions {

bool AssociarAssinatura::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
