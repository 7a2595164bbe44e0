#pragma once

#include "messages/ReceiveMessageBase.h"

namespace Tavexlib::Transactions::Messages {

/// The layout that the replies to a sale and to a cancellation share.
class SaleReplyBase : public ReceiveMessageBase {
public:
    void pushReceivedMessage(std::string& text) override;

    int CCCC = 0;  ///< On the line it stands between `EEEEE` and `mensagem`.
    std::string arquivoCFeBase64;
    std::string timeStamp;
    std::string chaveConsulta;
    std::string valorTotalCFe;
    std::string CPFCNPJValue;
    std::string assinaturaQRCODE;
};

}  // namespace Tavexlib::Transactions::Messages
