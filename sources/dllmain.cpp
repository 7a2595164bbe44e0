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

#ifdef __MINGW32__
// The linker puts this in the place of MinGW's pthread_once, which the C++ runtime calls at every
// load. That one takes a thread-local slot and two handles that unloading does not give back, and
// aborts the host when the slots run out, after about a thousand loads.
extern "C" int __wrap_pthread_once(INIT_ONCE* once, void (*initialise)()) {
    BOOL pending = FALSE;
    if (InitOnceBeginInitialize(once, 0, &pending, nullptr) && pending) {
        initialise();
        InitOnceComplete(once, 0, nullptr);
    }
    return 0;
}
#endif
