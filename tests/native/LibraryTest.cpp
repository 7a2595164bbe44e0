// Connecting, and the road that every command takes.
#include "Library.h"

#include <string>

#include "Replies.h"
#include "Tavex.h"
#include "Tavexlib.h"
#include "transactions/ConsultarSAT.h"

namespace {

using fake::machine;

// A reply is returned only with the session number asked for, a second field other than zero and a
// text in the third. The returned text has its number filled to six digits.
TEST_F(Library, OnlyAReplyThatAnswersTheRequestIsReturned) {
    const std::pair<std::string, std::string> cases[] = {{"123|5|ok\n", "000123|5|ok"},
                                                         {"123|0|ok\n", ""},
                                                         {"124|5|ok\n", ""},
                                                         {"123|5||7\n", ""},
                                                         {"\xFF\x01|garbled\n", ""}};
    for (const auto& [line, text] : cases) {
        // The second line is due at 1 ms and the clock stays at 0, so it is still queued when the
        // next case starts.
        machine.input.clear();
        fake::answerWith({{line}, {"123|5|a second line is not waited for\n", 1}});
        EXPECT_EQ(take(ConsultarSAT(123)), text);
    }
    // Reading the second line would have moved the clock to 1.
    EXPECT_EQ(machine.nowMs, 0U);
}

// Cuts the bytes into three non-empty pieces in every possible way. Without an echo there are 17
// bytes, which makes 16 * 15 / 2 = 120 ways.
TEST_F(Library, TheResultDoesNotDependOnHowTheBytesAreCut) {
    for (const std::string echo : {"", "4|000123\r\n", "4|123\n"}) {
        const std::string bytes = echo + "123|5|ok|7|auth\r\n";
        for (std::size_t first = 1; first < bytes.size(); ++first) {
            for (std::size_t second = first + 1; second < bytes.size(); ++second) {
                fake::answerWith({{bytes.substr(0, first)},
                                  {bytes.substr(first, second - first), 250},
                                  {bytes.substr(second), 250}});
                ASSERT_EQ(take(ConsultarSAT(123)), "000123|5|ok|7|auth")
                    << echo << " cut at " << first << " and " << second;
            }
        }
    }
}

TEST_F(Library, ConsultarSATGivesUpOnASilentDeviceWithFourZeroBytes) {
    machine.answer = nullptr;
    // The buffer is read by length, since `take` would stop at the first zero and could not show
    // the other three.
    const std::unique_ptr<char[]> result(ConsultarSAT(1));
    EXPECT_EQ(std::string(result.get(), 4), std::string(4, '\0'));
    // Pretend time, added up from read timeouts and sleeps; the test itself does not wait.
    EXPECT_EQ(machine.nowMs, 4'900U);
}

TEST_F(Library, TheCallThatReconnectsSendsNothing) {
    fake::unplug();
    EXPECT_FALSE(DispositivoConectado());
    // The old handle has gone stale, so this call fails and lets go of the port.
    EXPECT_EQ(take(ConsultarSAT(1)), "");
    EXPECT_FALSE(machine.portHeld);

    fake::plugIn();
    EXPECT_TRUE(DispositivoConectado());
    // The plug test looks for the device but does not open the port; the next command does that.
    EXPECT_FALSE(machine.portHeld);
    EXPECT_EQ(take(ConsultarSAT(2)), "");
    EXPECT_EQ(take(ConsultarSAT(3)), "000003|1|2|ok");
    // Neither request 1 nor request 2 reached the device.
    EXPECT_EQ(machine.heard, "4|000003\n");
}

TEST_F(Library, APortThatAnotherProgramHeldAtLoadIsOpenedLater) {
    // Unloading comes first because closing the library's own port clears `portHeld`, which is
    // then set again to play the other program.
    unload();
    machine.portHeld = true;
    load();
    EXPECT_TRUE(DispositivoConectado());
    EXPECT_EQ(take(ConsultarSAT(1)), "");

    machine.portHeld = false;
    // This call only opens the port, and the one after it is the first to be answered.
    EXPECT_EQ(take(ConsultarSAT(2)), "");
    EXPECT_EQ(take(ConsultarSAT(3)), "000003|1|2|ok");
}

TEST_F(Library, ASecondStartAndThreadNotificationsChangeNothing) {
    machine.calls.clear();
    EXPECT_TRUE(TavexlibInit());
    EXPECT_EQ(DllMain(nullptr, DLL_THREAD_ATTACH, nullptr), TRUE);
    EXPECT_EQ(DllMain(nullptr, DLL_THREAD_DETACH, nullptr), TRUE);
    EXPECT_TRUE(machine.calls.empty());
}

using DeviceObject = fake::Test;

TEST_F(DeviceObject, AReconnectLeavesTheRecordAndARefusalResetsIt) {
    Tavexlib::Tavex device;
    // The nines and "old" make a field that was left alone differ from one that was reset.
    Tavexlib::consultar_sat_retorno_t record{{9, 9, "old", 9, "old"}};
    std::string response = "old";
    fake::answerWith({{"123|5|ok|7|auth\n"}});

    // The object has no channel yet, so this call connects and returns true without sending or
    // filling in anything.
    EXPECT_TRUE(device.consultarSAT({123}, record, response));
    EXPECT_EQ(commonFields(record) + response, "9,9,old,9,old,old");

    // The device answers for 123 while 124 was asked. The record is cleared, but `response` keeps
    // its old text.
    EXPECT_FALSE(device.consultarSAT({124}, record, response));
    EXPECT_EQ(commonFields(record) + response, "0,0,,0,,old");

    EXPECT_TRUE(device.consultarSAT({123}, record, response));
    EXPECT_EQ(commonFields(record) + response, "123,5,ok,7,auth,000123|5|ok|7|auth");
}

TEST_F(DeviceObject, WithNoPortFoundConnectKeepsTheChannelAndRestartDropsIt) {
    Tavexlib::Tavex device;
    ASSERT_TRUE(device.connect());
    ASSERT_TRUE(device.connect()) << "the old channel must let go of the port first";
    // The serial port is still listed; without the USB device its identifiers can no longer be
    // learned from the name.
    machine.usbDevices.clear();

    EXPECT_FALSE(device.connect());
    EXPECT_TRUE(machine.portHeld);
    EXPECT_FALSE(device.restart());
    EXPECT_FALSE(machine.portHeld);
}

TEST(Transaction, WithoutAChannelItFails) {
    EXPECT_FALSE(Tavexlib::Transactions::ConsultarSAT(nullptr).execute());
}

}  // namespace
