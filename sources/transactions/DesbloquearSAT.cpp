/*
 * Lets the common test alone decide on the reply.
 */
#include "transactions/DesbloquearSAT.h"

namespace Tavexlib::Transactions {

bool DesbloquearSAT::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
