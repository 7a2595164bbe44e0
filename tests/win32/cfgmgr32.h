#pragma once

#include "windows.h"

inline constexpr DWORD CR_SUCCESS = 0;

DWORD CM_Get_Device_IDW(DWORD device, WCHAR* buffer, DWORD units, DWORD flags);
