/*
 * Adds no condition to the base class's test of the reply.
 */
#include "transactions/AtualizarSoftwareSAT.h"

namespace Tavexlib::Transactions {

bool AtualizarSoftwareSAT::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
