/* Looks for the device and asks whether it responds. */
#include <stdio.h>

#include "libtavexlib.h"

int main(void) {
    const bool connected = DispositivoConectado();
    printf("DispositivoConectado()\n  %s\n", connected ? "true" : "false");

    const char* reply = ConsultarSAT(1);
    printf("ConsultarSAT(1)\n  %s\n", reply);
    return connected && reply[0] != '\0' ? 0 : 1;
}
