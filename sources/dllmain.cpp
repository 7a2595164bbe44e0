#include <windows.h>

#include "Tavex.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID reserved) {
    // A process that ends has had its other threads killed, perhaps with our locks held. Stopping
    // would wait for those for ever; the port is closed along with the process.
    const bool processIsEnding = reserved != nullptr;

    if (reason == DLL_PROCESS_ATTACH) {
        TavexlibInit();
    } else if (reason == DLL_PROCESS_DETACH && !processIsEnding) {
        TavexlibDeInit();
    }
    return TRUE;
}
