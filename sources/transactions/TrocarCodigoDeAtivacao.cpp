/*
 * Passes the reply when the common test passes it.
 */
#include "transactions/TrocarCodigoDeAtivacao.h"

namespace Tavexlib::Transactions {

bool TrocarCodigoDeAtivacao::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
