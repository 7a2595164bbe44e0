/* libtavexlib: drives a Tavex SAT fiscal device from 32-bit Windows software. */
#ifndef LIBTAVEXLIB_H
#define LIBTAVEXLIB_H

#ifdef _WIN32
#define TAVEXLIB_CALL __cdecl
#else
#define TAVEXLIB_CALL
#endif

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

/** Whether the device is plugged in. */
bool TAVEXLIB_CALL DispositivoConectado(void);

/** Asks whether the device responds. Returns its reply line, or the empty text; never null. */
char* TAVEXLIB_CALL ConsultarSAT(int numeroSessao);

#ifdef __cplusplus
}
#endif

#endif
