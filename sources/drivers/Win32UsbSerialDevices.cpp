#include "drivers/Win32UsbSerialDevices.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "drivers/WideText.h"

// The constructor's precondition is enforced in the shipped DLL too.
#undef NDEBUG
#include <cassert>

namespace {

using Tavexlib::Comm::narrow;
using Tavexlib::Comm::textIn;
using Tavexlib::Comm::widen;

using NameBuffer = std::array<WCHAR, MAX_PATH>;
using DescriptionBuffer = std::array<WCHAR, 2048>;

/// DEVPKEY_Device_BusReportedDeviceDesc.
constexpr DEVPROPKEY kBusReportedDescription{
    {0x540B947E, 0x8B40, 0x45BC, {0xA8, 0xA2, 0x6A, 0x0B, 0x89, 0x4C, 0xBD, 0xA2}}, 4};

constexpr std::size_t kIdentifierLength = 8;    // As in "VID_1234".
constexpr std::size_t kBarePortNameLength = 4;  // Windows knows only COM1 to COM9 without a prefix.

struct DeviceListCloser {
    void operator()(HDEVINFO list) const { SetupDiDestroyDeviceInfoList(list); }
};

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};

/// Takes over `list`, and calls `visit` with each device whose instance identifier can be read.
template <class Visit>
void forEachDevice(HDEVINFO list, Visit visit) {
    if (list == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::unique_ptr<void, DeviceListCloser> owner(list);
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(list, index, &device); ++index) {
        NameBuffer instanceId{};
        if (CM_Get_Device_IDW(device.DevInst, instanceId.data(), MAX_PATH, 0) == CR_SUCCESS) {
            visit(device, textIn(instanceId));
        }
    }
}

using PropertyQuery = decltype(&SetupDiGetDevicePropertyW);

/// Null when it cannot be found, and then no device matches.
PropertyQuery findPropertyQuery() {
    const HMODULE module = GetModuleHandleW(L"Setupapi.dll");
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<PropertyQuery>(
        reinterpret_cast<void*>(GetProcAddress(module, "SetupDiGetDevicePropertyW")));
}

/// Empty when it cannot be read.
std::string readDescription(PropertyQuery query, HDEVINFO list, SP_DEVINFO_DATA& device) {
    DescriptionBuffer description{};
    DEVPROPTYPE type = 0;
    if (query == nullptr ||
        !query(list, &device, &kBusReportedDescription, &type,
               reinterpret_cast<BYTE*>(description.data()), sizeof description, nullptr, 0)) {
        return {};
    }
    return narrow(textIn(description));
}

bool hasFriendlyName(HDEVINFO list, SP_DEVINFO_DATA& device) {
    NameBuffer name{};
    return SetupDiGetDeviceRegistryPropertyW(list, &device, SPDRP_FRIENDLYNAME, nullptr,
                                             reinterpret_cast<BYTE*>(name.data()), sizeof name,
                                             nullptr);
}

std::optional<std::string> readPortName(HDEVINFO list, SP_DEVINFO_DATA& device) {
    const HKEY key = SetupDiOpenDevRegKey(list, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser> owner(key);
    NameBuffer name{};
    DWORD size = sizeof name;
    if (RegQueryValueExW(key, L"PortName", nullptr, nullptr, reinterpret_cast<BYTE*>(name.data()),
                         &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return narrow(textIn(name));
}

/// An empty `part` never matches.
template <class Text>
bool contains(const Text& text, const Text& part) {
    return !part.empty() && text.find(part) != Text::npos;
}

std::string identifierIn(const std::string& instanceId, std::string_view prefix) {
    const auto start = instanceId.find(prefix);
    return start == std::string::npos ? std::string() : instanceId.substr(start, kIdentifierLength);
}

}  // namespace

UsbSerialDevices::UsbSerialDevices(const std::string& productName, const std::string& vendor,
                                   const std::string& product)
    : productName(productName), vendorID(vendor), productID(product) {
    assert((vendor.empty() && product.empty()) || (!vendor.empty() && !product.empty()));
    loadDevicesFromName(productName);
}

bool UsbSerialDevices::isConnected(const std::string& name) {
    return !UsbSerialDevices(name, "", "").findDevicesFromName(name).empty();
}

std::vector<std::string> UsbSerialDevices::findDevicesFromName(const std::string& name) {
    const std::string& wanted = name.empty() ? productName : name;
    if (wanted.empty()) {
        return {};
    }
    std::vector<std::string> found;
    const PropertyQuery query = findPropertyQuery();
    const HDEVINFO list =
        SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    forEachDevice(list, [&](SP_DEVINFO_DATA& device, std::wstring_view wideId) {
        if (!contains(readDescription(query, list, device), wanted)) {
            return;
        }
        const std::string instanceId = narrow(wideId);
        if (vendorID.empty() && productID.empty()) {
            vendorID = identifierIn(instanceId, "VID_");
            productID = identifierIn(instanceId, "PID_");
        } else if (!contains(instanceId, vendorID) || !contains(instanceId, productID)) {
            return;
        }
        found.push_back(vendorID + '&' + productID);
    });
    return found;
}

void UsbSerialDevices::loadDevicesFromName(const std::string& name) {
    if (!findDevicesFromName(name).empty()) {
        portNames = getPortNames();
    }
}

std::vector<std::string> UsbSerialDevices::getPortNames() const {
    GUID portsClass{};
    DWORD classCount = 0;
    if (!SetupDiClassGuidsFromNameW(L"Ports", &portsClass, 1, &classCount)) {
        return {};
    }
    std::vector<std::string> names;
    const HDEVINFO list =
        SetupDiGetClassDevsW(&portsClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_PROFILE);
    forEachDevice(list, [&](SP_DEVINFO_DATA& device, std::wstring_view instanceId) {
        if (!contains<std::wstring_view>(instanceId, widen(vendorID)) ||
            !contains<std::wstring_view>(instanceId, widen(productID)) ||
            !hasFriendlyName(list, device)) {
            return;
        }
        if (const auto name = readPortName(list, device)) {
            names.push_back(*name);
        }
    });
    return names;
}

std::string UsbSerialDevices::getCommPort() const {
    if (portNames.empty()) {
        return {};
    }
    const std::string& name = portNames.front();
    return name.size() > kBarePortNameLength ? R"(\\.\)" + name : name;
}
