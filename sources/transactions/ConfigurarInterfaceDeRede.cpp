/*
 * Relies on the common test to accept or refuse the reply.
 */
#include "transactions/ConfigurarInterfaceDeRede.h"

namespace Tavexlib::Transactions {

bool ConfigurarInterfaceDeRede::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
