/*
 * Fills the shared sale layout: readCommonFields() also stores CCCC from the line, and the texts
 * behind follow in list order.
 */
#include "messages/SaleReplyBase.h"

namespace Tavexlib::Transactions::Messages {

void SaleReplyBase::pushReceivedMessage(std::string& text) {
    parseReply(text, [this](Fields fields) {
        readTexts(readCommonFields(fields, &CCCC),
                  {&arquivoCFeBase64, &timeStamp, &chaveConsulta, &valorTotalCFe, &CPFCNPJValue,
                   &assinaturaQRCODE});
    });
}

}  // namespace Tavexlib::Transactions::Messages
