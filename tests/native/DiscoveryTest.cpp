/*
 * Checks how UsbSerialDevices turns a product name into the path of a serial port, against the
 * pretend Windows kept in `machine`. A test fills the USB list and the serial port list, then
 * reads the identifiers, port names or path that the search gives. The name leads to a vendor and
 * a product identifier, and those two choose among the serial ports. The fixture starts each test
 * with a plugged-in device, so a test changes only the list it is about.
 */
#include <string>
#include <vector>

#include "FakeWindows.h"
#include "drivers/Win32UsbSerialDevices.h"

namespace {

using fake::machine;
using Texts = std::vector<std::string>;
using Discovery = fake::Test;

const std::wstring kOurs = L"USB\\VID_1234&PID_5678\\0001";
const std::wstring kOther = L"USB\\VID_1234&PID_9999\\0001";

std::string findPort() {
    return UsbSerialDevices("Tavex", "", "").getCommPort();
}

// In "among others" the third device bears the name but has other identifiers than the first
// match, so it is left out. A device without identifiers is listed as "&" and the search goes on
// learning from the next one.
TEST_F(Discovery, IdentifiersAreLearnedFromTheFirstDeviceThatBearsTheName) {
    const struct {
        const char* name;
        std::vector<fake::Device> usb;
        Texts found;
        bool connected;
    } cases[] = {
        {"none", {}, {}, false},
        {"another case", {{kOurs, L"TAVEX"}}, {}, false},
        {"unreadable", {{{}, L"Tavex"}, {kOurs, {}}}, {}, false},
        {"among others",
         {{kOther, L"Mouse"}, {kOurs, L"A Tavex SAT"}, {kOther, L"Tavex"}, {kOurs, L"Tavex"}},
         {"VID_1234&PID_5678", "VID_1234&PID_5678"},
         true},
        {"one identifier", {{L"USB\\VID_12", L"Tavex"}, {kOurs, L"Tavex"}}, {"VID_12&"}, false},
        {"no identifier",
         {{L"USB\\HUB", L"Tavex"}, {kOurs, L"Tavex"}},
         {"&", "VID_1234&PID_5678"},
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        machine.usbDevices = test.usb;
        EXPECT_EQ(UsbSerialDevices("", "", "").findDevicesFromName("Tavex"), test.found);
        EXPECT_EQ(UsbSerialDevices::isConnected("Tavex"), test.connected);
        EXPECT_EQ(findPort(), test.connected ? fake::kPortPath : "");
    }
}

TEST_F(Discovery, TheFirstReadablePortWithBothIdentifiersIsTaken) {
    // U+0138 in the second entry has the low byte 0x38, the character '8'. Identifiers narrowed by
    // dropping high bytes would wrongly match PID_5678 there.
    machine.serialPorts = {
        {.instanceId = kOther, .portName = L"COM1"},
        {.instanceId = L"USB\\VID_1234&PID_567\u0138", .portName = L"COM2"},
        {.instanceId = {}, .portName = L"COM3"},
        {.instanceId = kOurs, .friendlyName = {}, .portName = L"COM4"},
        {.instanceId = kOurs, .portName = {}},
        {.instanceId = kOurs, .portName = L"COM9"},
        {.instanceId = kOurs, .portName = L"COM10"},
    };
    UsbSerialDevices devices("Tavex", "", "");
    EXPECT_EQ(devices.portNames, (Texts{"COM9", "COM10"}));
    EXPECT_EQ(devices.getCommPort(), "COM9");

    machine.serialPorts.erase(machine.serialPorts.begin() + 5);
    devices.loadDevicesFromName("");
    EXPECT_EQ(devices.getCommPort(), R"(\\.\COM10)");

    fake::unplug();
    // A search that finds nothing keeps the names of the last one that did.
    devices.loadDevicesFromName("");
    EXPECT_EQ(devices.portNames, Texts{"COM10"});
}

TEST_F(Discovery, GivenIdentifiersNarrowTheSearch) {
    UsbSerialDevices devices("", "VID_1234", "PID_9999");
    EXPECT_TRUE(machine.calls.empty()) << "with no name there is nothing to list";

    devices.setProductName("Tavex");
    EXPECT_EQ(devices.findDevicesFromName(""), Texts{});
    // Identifiers may come without their VID_ and PID_ prefixes, and are listed as they were
    // given.
    devices.setVendorID("1234");
    devices.setProductID("5678");
    EXPECT_EQ(devices.findDevicesFromName(""), Texts{"1234&5678"});

    EXPECT_DEATH(UsbSerialDevices("Tavex", "VID_1234", ""),
                 " sources/drivers/Win32UsbSerialDevices.*vendor.empty");
}

TEST_F(Discovery, AFailureOfWindowsMeansNoPort) {
    const std::pair<std::string, int> failures[] = {
        {"GetModuleHandleW", 1},           {"GetProcAddress", 1},
        {"SetupDiGetClassDevsW", 1},       {"SetupDiGetClassDevsW", 2},
        {"SetupDiClassGuidsFromNameW", 1}, {"SetupDiOpenDevRegKey", 1}};
    for (const auto& failure : failures) {
        // The number in a failure counts calls since this reset. Without it the counts of earlier
        // rounds would already be past the call that is to fail.
        machine.calls.clear();
        machine.failingCall = {failure};
        EXPECT_EQ(findPort(), "") << failure.first;
    }
}

TEST_F(Discovery, TextsWithoutATerminatingZeroEndWithTheirBuffers) {
    const std::wstring padding(3'000, L'x');
    machine.usbDevices = {{kOurs + padding, L"Tavex" + padding}};
    machine.serialPorts = {{.instanceId = kOurs + padding, .portName = padding}};
    // Of the 3,000 characters 260 are left, as many as the buffer for the port name holds.
    EXPECT_EQ(findPort(), R"(\\.\)" + std::string(260, 'x'));
}

}  // namespace
