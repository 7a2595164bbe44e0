/*
 * Takes the base class's verdict on the reply as it is.
 */
#include "transactions/ComunicarCertificadoICPBRASIL.h"

namespace Tavexlib::Transactions {

bool ComunicarCertificadoICPBRASIL::validateTransaction() {
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
