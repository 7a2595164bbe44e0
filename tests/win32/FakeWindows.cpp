/*
 * Plays the Windows functions for serial ports, device lists and the registry on top of one global
 * `machine`. GetLastError aside, each function begins with a Call, which runs the test's hook,
 * locks the machine, counts the call and decides whether it is to fail. A request line given to
 * WriteFile goes to `machine.answer`, whose chunks are queued with the time they are due; ReadFile
 * takes them out and moves a pretend clock instead of waiting. Devices are read in two steps:
 * SetupDiEnumDeviceInfo remembers one for its thread, and the property calls then describe it. The
 * fixture resets the machine and finally checks that the port, lists and keys were closed.
 */
#include "FakeWindows.h"

#include <cfgmgr32.h>
#include <setupapi.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

using fake::machine;

// What an HKEY points to. It is made by SetupDiOpenDevRegKey and deleted by RegCloseKey, and has
// its own copy of the name.
struct FakeKey {
    fake::Text portName;
};

namespace {

// Windows hands out the value of a closed handle again. Here every open of the port gets this one.
const HANDLE kPortHandle = &machine;
constexpr GUID kPortsClass{1, 2, 3, {4}};

using DeviceList = std::vector<fake::Device>;

// Not recursive, so a function that holds a Call must not call another one that makes its own.
std::mutex machineMutex;
thread_local DWORD lastError = 0;
// A copy for each thread, so that threads listing devices at the same time do not disturb each
// other.
thread_local fake::Device enumerated;

/// The start of each function: counts the call, and locks the machine until the function returns.
class Call {
public:
    explicit Call(const char* function) {
        // Set before anything else, so that memory taken by the hook and the maps is not charged
        // to the library.
        fake::insideWindows = true;
        if (machine.beforeCall) {
            // Runs before the lock is taken: a hook may block its own thread without stopping the
            // others.
            machine.beforeCall(function);
        }
        lock = std::unique_lock(machineMutex);
        // With 2 in `failingCall` only the second call fails. A function not named there gets 0,
        // which the count, at least 1 here, does not equal.
        fails = ++machine.calls[function] == machine.failingCall[function];
    }

    Call(const char* function, HANDLE port) : Call(function) {
        // Read after the delegated constructor has taken the lock. A handle from before an
        // unplugging fails even when the device is back.
        fails = fails || port != kPortHandle || !machine.portHeld || machine.handleIsStale;
    }

    ~Call() { fake::insideWindows = false; }

    bool fails;

private:
    std::unique_lock<std::mutex> lock;
};

// Looking at the front is enough while the chunks are queued in the order they are due.
bool chunkArrivesBy(DWORD timeMs) {
    return !machine.input.empty() && machine.input.front().first <= timeMs;
}

/// A text that fills the buffer is left without its terminating zero.
bool copyText(const fake::Text& text, void* buffer, std::size_t bufferBytes) {
    // An empty optional plays a property that cannot be read.
    if (!text) {
        return false;
    }
    // The size includes the terminating zero: a text of 5 characters needs 6 units, and in a
    // buffer of 5 it loses the zero.
    std::memcpy(buffer, text->c_str(), std::min((text->size() + 1) * sizeof(WCHAR), bufferBytes));
    return true;
}

}  // namespace

namespace fake {

Machine machine;
thread_local bool insideWindows = false;

// Leaves `handleIsStale` alone, so a port opened before the unplugging has to be opened again.
void plugIn() {
    const std::lock_guard lock(machineMutex);
    machine.usbDevices = {{L"USB\\VID_1234&PID_5678\\0001", L"Tavex SAT"}};
    machine.serialPorts = {
        {.instanceId = L"USB\\VID_1234&PID_5678&MI_00\\6", .portName = L"COM33"}};
}

void unplug() {
    const std::lock_guard lock(machineMutex);
    machine.usbDevices.clear();
    machine.serialPorts.clear();
    machine.input.clear();
    // `portHeld` stays as it is: whoever opened the port must still close it.
    machine.handleIsStale = true;
}

// Delays count from the chunk before. At time 0, delays of 0, 250 and 250 make chunks due at 0,
// 250 and 500. It takes no lock itself, as WriteFile calls it with the lock held.
void deliver(const Chunks& chunks) {
    DWORD timeMs = machine.nowMs;
    for (const Chunk& chunk : chunks) {
        timeMs += chunk.delayMs;
        machine.input.emplace_back(timeMs, chunk.bytes);
    }
}

// Gives the same chunks for each request line, whatever it says.
void answerWith(Chunks chunks) {
    machine.answer = [chunks = std::move(chunks)](const std::string&) { return chunks; };
}

Test::Test() {
    machine = {};
    plugIn();
}

// Runs after the destructors of derived fixtures, so a library they loaded has been unloaded by
// now.
Test::~Test() {
    EXPECT_FALSE(machine.portHeld);
    EXPECT_EQ(machine.openListsAndKeys, 0);
}

}  // namespace fake

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD share, void* security, DWORD creation,
                   DWORD flags, HANDLE model) {
    const Call call(__func__);
    // Sharing 0 asks for the port exclusively, which is why a second open below is refused while
    // the port is held.
    EXPECT_TRUE(access == (GENERIC_READ | GENERIC_WRITE) && share == 0 && !security &&
                creation == OPEN_EXISTING && flags == 0 && !model);
    const bool exists = !machine.serialPorts.empty() && path == std::wstring_view(LR"(\\.\COM33)");
    if (call.fails || !exists || machine.portHeld) {
        // A planned failure looks like a port in use as long as the port exists.
        lastError = exists ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
        return INVALID_HANDLE_VALUE;
    }
    machine.portHeld = true;
    machine.handleIsStale = false;
    return kPortHandle;
}

BOOL CloseHandle(HANDLE port) {
    // Made without the port, because a stale handle must still be closed.
    const Call call(__func__);
    EXPECT_TRUE(port == kPortHandle && machine.portHeld) << "closed a handle that is not open";
    machine.portHeld = false;
    return TRUE;
}

DWORD GetLastError() {
    return lastError;
}

BOOL GetCommState(HANDLE port, DCB* settings) {
    const Call call(__func__, port);
    DCB blank{};
    blank.DCBlength = sizeof blank;
    // The caller has to pass a structure that is zero except for its length.
    EXPECT_EQ(*settings, blank);
    *settings = machine.settings;
    return !call.fails;
}

BOOL SetCommState(HANDLE port, DCB* settings) {
    const Call call(__func__, port);
    // A refused speed leaves the earlier settings in force, so the caller can try a slower one.
    if (call.fails || settings->BaudRate > machine.fastestBaudRate) {
        return FALSE;
    }
    machine.settings = *settings;
    return TRUE;
}

BOOL SetupComm(HANDLE port, DWORD inputBytes, DWORD outputBytes) {
    const Call call(__func__, port);
    machine.queueBytes = {inputBytes, outputBytes};
    return !call.fails;
}

BOOL SetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts) {
    const Call call(__func__, port);
    // ReadFile works out its deadline from these.
    machine.timeouts = *timeouts;
    return !call.fails;
}

BOOL PurgeComm(HANDLE port, DWORD queues) {
    const Call call(__func__, port);
    machine.lastPurge = queues;
    // Drops only what has arrived by now. Chunks due later stay queued and can still reach a read
    // after the purge.
    while (!call.fails && (queues & PURGE_RXCLEAR) != 0 && chunkArrivesBy(machine.nowMs)) {
        machine.input.pop_front();
    }
    return !call.fails;
}

BOOL ClearCommError(HANDLE port, DWORD*, COMSTAT* status) {
    const Call call(__func__, port);
    // Reports the first chunk alone, even if more are due, and does not move the clock.
    status->cbInQue =
        chunkArrivesBy(machine.nowMs) ? static_cast<DWORD>(machine.input.front().second.size()) : 0;
    return !call.fails;
}

BOOL WriteFile(HANDLE port, const void* data, DWORD size, DWORD* count, void*) {
    const Call call(__func__, port);
    *count = call.fails ? 0 : std::min(size, machine.bytesPerWrite);
    machine.heard.append(static_cast<const char*>(data), *count);
    // A request is answered once its line feed has come. The check on the count keeps a write of
    // nothing from having the previous line answered again.
    if (*count > 0 && machine.heard.ends_with('\n') && machine.answer) {
        const std::string_view lines(machine.heard.data(), machine.heard.size() - 1);
        // After "4|000001\n4|000002\n" the view lacks the last line feed, `rfind` gives 8 and the
        // answer is asked for "4|000002". For a first line `rfind` gives npos, and npos + 1 is 0,
        // the start.
        fake::deliver(machine.answer(std::string(lines.substr(lines.rfind('\n') + 1))));
    }
    return !call.fails;
}

BOOL ReadFile(HANDLE port, void* data, DWORD size, DWORD* count, void*) {
    const Call call(__func__, port);
    *count = 0;
    if (call.fails) {
        return FALSE;
    }
    // As in Windows, the total timeout is the multiplier for each byte asked for, plus the
    // constant.
    const DWORD deadlineMs = machine.nowMs + size * machine.timeouts.ReadTotalTimeoutMultiplier +
                             machine.timeouts.ReadTotalTimeoutConstant;
    // A timeout is no error: the clock jumps to the deadline and the call succeeds with a count of
    // 0.
    if (!chunkArrivesBy(deadlineMs)) {
        machine.nowMs = deadlineMs;
        return TRUE;
    }
    auto& [timeMs, bytes] = machine.input.front();
    // The chunk may have been due long ago, and the clock must not run backwards.
    machine.nowMs = std::max(machine.nowMs, timeMs);
    *count = static_cast<DWORD>(bytes.copy(static_cast<char*>(data), size));
    // Bytes that did not fit stay at the front for the next read. One read does not join two
    // chunks, so a test decides where the bytes are cut.
    if (bytes.erase(0, *count).empty()) {
        machine.input.pop_front();
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE port) {
    return !Call(__func__, port).fails;
}

void Sleep(DWORD ms) {
    const Call call(__func__);
    // Only the pretend clock moves; no real time passes.
    machine.nowMs += ms;
}

HMODULE GetModuleHandleW(const WCHAR* name) {
    const Call call(__func__);
    // The address serves merely as a handle that is not null.
    return call.fails || name != std::wstring_view(L"Setupapi.dll") ? nullptr : &machine;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    const Call call(__func__);
    EXPECT_NE(module, nullptr);
    const bool found = !call.fails && name == std::string_view("SetupDiGetDevicePropertyW");
    return found ? reinterpret_cast<FARPROC>(&SetupDiGetDevicePropertyW) : nullptr;
}

BOOL SetupDiClassGuidsFromNameW(const WCHAR* name, GUID* classes, DWORD room, DWORD* count) {
    const Call call(__func__);
    EXPECT_TRUE(name == std::wstring_view(L"Ports") && room == 1);
    *classes = kPortsClass;
    *count = 1;
    return !call.fails;
}

HDEVINFO SetupDiGetClassDevsW(const GUID* deviceClass, const WCHAR* enumerator, void*,
                              DWORD flags) {
    const Call call(__func__);
    // Two searches are known: by class for the serial ports, and by the enumerator USB for the USB
    // devices.
    if (deviceClass != nullptr) {
        EXPECT_TRUE(*deviceClass == kPortsClass && !enumerator &&
                    flags == (DIGCF_PRESENT | DIGCF_PROFILE));
    } else {
        EXPECT_TRUE(enumerator == std::wstring_view(L"USB") &&
                    flags == (DIGCF_PRESENT | DIGCF_ALLCLASSES));
    }
    if (call.fails) {
        // Failure is INVALID_HANDLE_VALUE here, not null, so a caller that tests for null would
        // miss it.
        return INVALID_HANDLE_VALUE;
    }
    ++machine.openListsAndKeys;
    // The list is a copy, so replugging does not change it while it is being walked.
    // SetupDiDestroyDeviceInfoList deletes it.
    return new DeviceList(deviceClass != nullptr ? machine.serialPorts : machine.usbDevices);
}

BOOL SetupDiDestroyDeviceInfoList(HDEVINFO list) {
    const Call call(__func__);
    --machine.openListsAndKeys;
    delete static_cast<DeviceList*>(list);
    return TRUE;
}

// The calls that follow take the device to be the one that their thread enumerated last.
BOOL SetupDiEnumDeviceInfo(HDEVINFO list, DWORD index, SP_DEVINFO_DATA* device) {
    const Call call(__func__);
    const auto& devices = *static_cast<DeviceList*>(list);
    // The caller must fill in `cbSize` first. An index past the end gives FALSE, which ends the
    // caller's loop.
    if (device->cbSize != sizeof *device || index >= devices.size()) {
        return FALSE;
    }
    enumerated = devices[index];
    return TRUE;
}

DWORD CM_Get_Device_IDW(DWORD, WCHAR* buffer, DWORD units, DWORD) {
    const Call call(__func__);
    // `units` counts characters while copyText wants bytes. The 1 only has to differ from
    // CR_SUCCESS.
    return copyText(enumerated.instanceId, buffer, units * sizeof(WCHAR)) ? CR_SUCCESS : 1;
}

BOOL SetupDiGetDevicePropertyW(HDEVINFO, SP_DEVINFO_DATA*, const DEVPROPKEY*, DEVPROPTYPE*,
                               BYTE* buffer, DWORD size, DWORD*, DWORD) {
    const Call call(__func__);
    return copyText(enumerated.description, buffer, size);
}

BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO, SP_DEVINFO_DATA*, DWORD property, DWORD*,
                                       BYTE* buffer, DWORD size, DWORD*) {
    const Call call(__func__);
    return property == SPDRP_FRIENDLYNAME && copyText(enumerated.friendlyName, buffer, size);
}

HKEY SetupDiOpenDevRegKey(HDEVINFO, SP_DEVINFO_DATA*, DWORD scope, DWORD profile, DWORD kind,
                          DWORD access) {
    const Call call(__func__);
    EXPECT_TRUE(scope == DICS_FLAG_GLOBAL && profile == 0 && kind == DIREG_DEV &&
                access == KEY_READ);
    if (call.fails) {
        // As with the device lists, a failed open gives INVALID_HANDLE_VALUE instead of null.
        return static_cast<HKEY>(INVALID_HANDLE_VALUE);
    }
    ++machine.openListsAndKeys;
    // A device without a port name still gets a key; the lack shows when the value is queried.
    return new FakeKey{enumerated.portName};
}

LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD*, DWORD*, BYTE* data, DWORD* size) {
    const Call call(__func__);
    if (name != std::wstring_view(L"PortName") || !key->portName) {
        return ERROR_FILE_NOT_FOUND;
    }
    // As the registry may: the value comes without a terminating zero.
    *size = std::min(*size, static_cast<DWORD>(key->portName->size() * sizeof(WCHAR)));
    copyText(key->portName, data, *size);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    const Call call(__func__);
    --machine.openListsAndKeys;
    delete key;
    return ERROR_SUCCESS;
}
