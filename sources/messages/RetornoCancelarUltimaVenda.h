/*
 * Reply to EnvioCancelarUltimaVenda; it inherits its handling of received text from SaleReplyBase
 * and adds the request pointer.
 */
#pragma once

#include "messages/EnvioCancelarUltimaVenda.h"
#include "messages/SaleReplyBase.h"

namespace Tavexlib::Transactions::Messages {

class RetornoCancelarUltimaVenda : public SaleReplyBase {
public:
    bool isEcho(std::string_view line) override;

    EnvioCancelarUltimaVenda* request = nullptr;
};

}  // namespace Tavexlib::Transactions::Messages
