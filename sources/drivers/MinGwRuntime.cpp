// The linker puts these functions in the place of MinGW's, which the C++ runtime calls at every
// load and when it first throws. MinGW's take a thread-local slot that unloading does not give
// back, and abort the host when the slots run out, after about a thousand loads.
#ifdef __MINGW32__

#include <windows.h>

#include <cerrno>

namespace {

/// The runtime makes one key, for its record of the exceptions under way.
struct Slot {
    ~Slot() {
        if (index != TLS_OUT_OF_INDEXES) {
            TlsFree(index);
        }
    }
    DWORD index = TLS_OUT_OF_INDEXES;
} slot;

}  // namespace

extern "C" {

int __wrap_pthread_once(INIT_ONCE* once, void (*initialise)()) {
    BOOL pending = FALSE;
    if (InitOnceBeginInitialize(once, 0, &pending, nullptr) && pending) {
        initialise();
        InitOnceComplete(once, 0, nullptr);
    }
    return 0;
}

// Without the clean-up function, a thread that has thrown leaves its small record behind.
int __wrap_pthread_key_create(unsigned* key, void (* /*cleanUp*/)(void*)) {
    slot.index = TlsAlloc();
    *key = slot.index;
    return slot.index != TLS_OUT_OF_INDEXES ? 0 : EAGAIN;
}

void* __wrap_pthread_getspecific(unsigned key) {
    return TlsGetValue(key);
}

int __wrap_pthread_setspecific(unsigned key, void* value) {
    return TlsSetValue(key, value) ? 0 : EINVAL;
}

}  // extern "C"

#endif
