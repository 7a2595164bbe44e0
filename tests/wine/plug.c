/* "plug in" and "plug out": adds the simulated device to Wine's device lists, or removes it. */
#include <windows.h>

#include <initguid.h>

#include <devguid.h>
#include <devpkey.h>
#include <setupapi.h>
#include <stdio.h>
#include <string.h>

/* MinGW's import library has this function, but its header does not. */
WINSETUPAPI BOOL WINAPI SetupDiSetDevicePropertyW(HDEVINFO, SP_DEVINFO_DATA*, const DEVPROPKEY*,
                                                  DEVPROPTYPE, const BYTE*, DWORD, DWORD);

static BOOL plugIn(void) {
    static const WCHAR description[] = L"Tavex SAT";
    static const WCHAR portName[] = L"COM33";
    const HDEVINFO list = SetupDiCreateDeviceInfoList(&GUID_DEVCLASS_PORTS, NULL);
    SP_DEVINFO_DATA device = {.cbSize = sizeof device};

    if (!SetupDiCreateDeviceInfoW(list, L"USB\\VID_1234&PID_5678\\0001", &GUID_DEVCLASS_PORTS, NULL,
                                  NULL, 0, &device) ||
        !SetupDiRegisterDeviceInfo(list, &device, 0, NULL, NULL, NULL) ||
        !SetupDiSetDevicePropertyW(list, &device, &DEVPKEY_Device_BusReportedDeviceDesc,
                                   DEVPROP_TYPE_STRING, (const BYTE*)description,
                                   sizeof description, 0) ||
        !SetupDiSetDeviceRegistryPropertyW(list, &device, SPDRP_FRIENDLYNAME, (const BYTE*)portName,
                                           sizeof portName)) {
        return FALSE;
    }
    const HKEY key =
        SetupDiCreateDevRegKeyW(list, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, NULL, NULL);
    return RegSetValueExW(key, L"PortName", 0, REG_SZ, (const BYTE*)portName, sizeof portName) ==
           ERROR_SUCCESS;
}

static BOOL plugOut(void) {
    return RegDeleteTreeW(HKEY_LOCAL_MACHINE,
                          L"System\\CurrentControlSet\\Enum\\USB\\VID_1234&PID_5678") ==
           ERROR_SUCCESS;
}

int main(int argc, char** argv) {
    if (argc == 2 && (strcmp(argv[1], "in") == 0 ? plugIn() : plugOut())) {
        return 0;
    }
    fprintf(stderr, "plug failed with error %lu\n", GetLastError());
    return 1;
}
