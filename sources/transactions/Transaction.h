#pragma once

#include "drivers/CommChannel.h"

namespace Tavexlib::Transactions {

/// One request, its reply and the channel that carries them. Lives for one call.
template <class Envio, class Retorno>
class Transaction {
public:
    explicit Transaction(Comm::CommChannel* channel) : channel(channel) {
        retorno.request = &envio;
    }
    virtual ~Transaction() = default;

    // A copy's reply would still point at the original's request.
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Whether `retorno` answers `envio`.
    virtual bool validateTransaction() = 0;

    /// True when a reply came and was accepted.
    bool execute() {
        return channel != nullptr && channel->exchange(envio, retorno) && validateTransaction();
    }

    Envio envio;
    Retorno retorno;
    Comm::CommChannel* channel;  ///< Borrowed.

protected:
    /// Every return code but 0 is an answer, the device's error codes too.
    bool replyAnswersRequest() const {
        return retorno.EEEEE != 0 && retorno.numeroSessao == envio.numeroSessao &&
               !retorno.mensagem.empty();
    }
};

}  // namespace Tavexlib::Transactions
