#include "transactions/ConsultarNumeroSessao.h"

namespace Tavexlib::Transactions {

bool ConsultarNumeroSessao::validateTransaction() {
    if (retorno.numeroSessao != envio.numeroSessao) {
        // The stored reply of an earlier call, which `mensagem` holds whole.
        return !retorno.mensagem.empty();
    }
    return replyAnswersRequest();
}

}  // namespace Tavexlib::Transactions
