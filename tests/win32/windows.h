// The stand-in's declarations: just the part of Win32 that the library uses. FakeWindows.h says how
// it behaves. WCHAR is as wide as this system's wchar_t, so that the library's L"" texts fit it.
#pragma once

#include <cstdint>

#define WINAPI
#define INVALID_HANDLE_VALUE (reinterpret_cast<void*>(-1))

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WCHAR = wchar_t;
using LPVOID = void*;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;
using HKEY = struct FakeKey*;
using FARPROC = void (*)();

inline constexpr BOOL FALSE = 0, TRUE = 1;
inline constexpr DWORD MAX_PATH = 260;
inline constexpr LONG ERROR_SUCCESS = 0, ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD DLL_PROCESS_DETACH = 0, DLL_PROCESS_ATTACH = 1, DLL_THREAD_ATTACH = 2,
                       DLL_THREAD_DETACH = 3;
inline constexpr DWORD GENERIC_READ = 0x80000000, GENERIC_WRITE = 0x40000000, OPEN_EXISTING = 3;
inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD PURGE_TXCLEAR = 4, PURGE_RXCLEAR = 8;
inline constexpr BYTE DTR_CONTROL_DISABLE = 0, RTS_CONTROL_DISABLE = 0, NOPARITY = 0,
                      ONESTOPBIT = 0;

struct GUID {
    DWORD first;
    WORD second, third;
    BYTE rest[8];
    bool operator==(const GUID&) const = default;
};

struct DCB {
    DWORD DCBlength, BaudRate;
    DWORD fBinary : 1, fParity : 1, fOutxCtsFlow : 1, fOutxDsrFlow : 1, fDtrControl : 2,
        fDsrSensitivity : 1, fTXContinueOnXoff : 1, fOutX : 1, fInX : 1, fErrorChar : 1, fNull : 1,
        fRtsControl : 2, fAbortOnError : 1, otherFlags : 17;
    WORD otherWords[3];
    BYTE ByteSize, Parity, StopBits, otherBytes[7];
    bool operator==(const DCB&) const = default;
};
static_assert(sizeof(DCB) == 28);

struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout, ReadTotalTimeoutMultiplier, ReadTotalTimeoutConstant;
    DWORD WriteTotalTimeoutMultiplier, WriteTotalTimeoutConstant;
    bool operator==(const COMMTIMEOUTS&) const = default;
};

struct COMSTAT {
    DWORD cbInQue;
};

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE model);
BOOL CloseHandle(HANDLE port);
DWORD GetLastError();
BOOL GetCommState(HANDLE port, DCB* settings);
BOOL SetCommState(HANDLE port, DCB* settings);
BOOL SetupComm(HANDLE port, DWORD inputBytes, DWORD outputBytes);
BOOL SetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts);
BOOL PurgeComm(HANDLE port, DWORD queues);
BOOL ClearCommError(HANDLE port, DWORD* errors, COMSTAT* status);
BOOL WriteFile(HANDLE port, const void* data, DWORD size, DWORD* count, void* overlapped);
BOOL ReadFile(HANDLE port, void* data, DWORD size, DWORD* count, void* overlapped);
BOOL FlushFileBuffers(HANDLE port);
void Sleep(DWORD ms);

HMODULE GetModuleHandleW(const WCHAR* name);
FARPROC GetProcAddress(HMODULE module, const char* name);
LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegCloseKey(HKEY key);

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
