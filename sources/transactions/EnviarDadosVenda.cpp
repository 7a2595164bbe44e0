/*
 * Accepts a sale's reply on the same common test.
 */
#include "transactions/EnviarDadosVenda.h"

namespace Tavexlib::Transactions {

bool EnviarDadosVenda::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
