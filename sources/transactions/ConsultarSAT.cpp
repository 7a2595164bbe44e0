/*
 * Needs no more than the common test of the reply.
 */
#include "transactions/ConsultarSAT.h"

namespace Tavexlib::Transactions {

bool ConsultarSAT::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
