/* A till in small: looks for the device, queries it, sends a sale and fetches its reply again. */
#include <stdio.h>
#include <string.h>

#include "libtavexlib.h"

static const char kActivationCode[] = "12345678";
static const char kSale[] = "<CFe><xProd>Cafe</xProd><vItem>9.90</vItem></CFe>";

static const char* show(const char* call, const char* reply) {
    printf("%s\n  %s\n", call, reply[0] != '\0' ? reply : "(the empty result)");
    return reply;
}

int main(void) {
    const bool connected = DispositivoConectado();
    show("DispositivoConectado()", connected ? "true" : "false");
    if (!connected || show("ConsultarSAT(1)", ConsultarSAT(1))[0] == '\0') {
        return 1;
    }

    const char* sale =
        show("EnviarDadosVenda(2, code, sale)", EnviarDadosVenda(2, kActivationCode, kSale));

    /* Had the sale returned the empty result, this is how to learn whether it was made. */
    const char* again =
        show("ConsultarNumeroSessao(3, code, 2)", ConsultarNumeroSessao(3, kActivationCode, 2));

    return sale[0] != '\0' && strcmp(sale, again) == 0 ? 0 : 1;
}
