/*
 * Joins the ComunicarCertificadoICPBRASIL request and reply; the caller fills `envio`, runs
 * execute() and reads `retorno`, which lives as long as this object.
 */
#pragma once

#include "messages/EnvioComunicarCertificadoICPBRASIL.h"
#include "messages/RetornoComunicarCertificadoICPBRASIL.h"
#include "transactions/Transaction.h"

namespace Tavexlib::Transactions {

class ComunicarCertificadoICPBRASIL
    : public Transaction<Messages::EnvioComunicarCertificadoICPBRASIL,
                         Messages::RetornoComunicarCertificadoICPBRASIL> {
public:
    using Transaction::Transaction;

    bool validateTransaction() override;
};

}  // namespace Tavexlib::Transactions
