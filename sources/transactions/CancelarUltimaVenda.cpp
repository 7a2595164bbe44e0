/*
 * Applies the common test to the reply without further conditions.
 */
#include "transactions/CancelarUltimaVenda.h"

namespace Tavexlib::Transactions {

bool CancelarUltimaVenda::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
