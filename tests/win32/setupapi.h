#pragma once

#include "windows.h"

using HDEVINFO = void*;
using DEVPROPTYPE = DWORD;

inline constexpr DWORD DIGCF_PRESENT = 2, DIGCF_ALLCLASSES = 4, DIGCF_PROFILE = 8;
inline constexpr DWORD SPDRP_FRIENDLYNAME = 12, DICS_FLAG_GLOBAL = 1, DIREG_DEV = 1;

struct DEVPROPKEY {
    GUID format;
    DWORD property;
};

struct SP_DEVINFO_DATA {
    DWORD cbSize, DevInst;
};

HDEVINFO SetupDiGetClassDevsW(const GUID* deviceClass, const WCHAR* enumerator, void* window,
                              DWORD flags);
BOOL SetupDiEnumDeviceInfo(HDEVINFO list, DWORD index, SP_DEVINFO_DATA* device);
BOOL SetupDiDestroyDeviceInfoList(HDEVINFO list);
BOOL SetupDiClassGuidsFromNameW(const WCHAR* name, GUID* classes, DWORD room, DWORD* count);
BOOL SetupDiGetDevicePropertyW(HDEVINFO list, SP_DEVINFO_DATA* device, const DEVPROPKEY* key,
                               DEVPROPTYPE* type, BYTE* buffer, DWORD size, DWORD* needed,
                               DWORD flags);
BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO list, SP_DEVINFO_DATA* device, DWORD property,
                                       DWORD* type, BYTE* buffer, DWORD size, DWORD* needed);
HKEY SetupDiOpenDevRegKey(HDEVINFO list, SP_DEVINFO_DATA* device, DWORD scope, DWORD profile,
                          DWORD kind, DWORD access);
