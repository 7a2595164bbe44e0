#include "Dll.h"

namespace {

TEST_F(Dll, AReplyIsReturnedWithOrWithoutAnEchoHoweverItIsCut) {
    loadWithDevice();
    EXPECT_EQ(tell("connected"), "1");
    expectRoundTrip();

    const std::vector<std::string> answers[] = {
        {"4|000123\r\n123|5|whole\r\n"},
        {"4|000123\r\n", "123|5|whole\r\n"},
        {"4|00", "0123\r\n123|5|wh", "ole\r\n"},
    };
    for (const auto& chunks : answers) {
        start(call("ConsultarSAT", 123));
        ASSERT_EQ(device->readLine(), "4|000123\n");
        answer(chunks);
        EXPECT_EQ(result(), "000123|5|whole");
    }
}

TEST_F(Dll, ASilentDeviceGivesTheEmptyResultAndItsLateAnswerIsDropped) {
    loadWithDevice();
    start(call("ConsultarSAT", 1));
    ASSERT_EQ(device->readLine(), "4|000001\n");
    EXPECT_EQ(result(), "");

    device->write("1|8000|late\r\n");
    expectRoundTrip();
}

TEST_F(Dll, ADevicePluggedInAfterLoadingIsFound) {
    ASSERT_EQ(tell("load"), "ok");
    EXPECT_EQ(tell("connected"), "0");
    expectReconnect();

    device.emplace();
    EXPECT_EQ(tell("connected"), "1");
    expectReconnect();
    expectRoundTrip();
}

TEST_F(Dll, AnUnplugInTheMiddleOfAReplyIsRecoveredFrom) {
    loadWithDevice();
    start(call("ConsultarSAT", 1));
    ASSERT_EQ(device->readLine(), "4|000001\n");
    device->write("4|000001\r\n1|8000|hal");
    device.reset();
    EXPECT_EQ(result(), "");
    EXPECT_EQ(tell("connected"), "0");

    device.emplace();
    expectReconnect();
    expectRoundTrip();
}

TEST_F(Dll, UnloadingReleasesThePortAndLoadingConnectsAgain) {
    loadWithDevice();
    EXPECT_TRUE(device->otherEndIsOpen());
    ASSERT_EQ(tell("unload"), "ok");
    EXPECT_FALSE(device->otherEndIsOpen());

    ASSERT_EQ(tell("load"), "ok");
    expectRoundTrip();
}

TEST_F(Dll, LoadingAgainAndAgainUsesUpNoThreadLocalSlots) {
    loadWithDevice();
    const std::string slots = tell("slots");
    for (int round = 0; round < 3; ++round) {
        // A garbled reply makes the parser throw, which is when the runtime needs a slot.
        start(call("ConsultarSAT", 1));
        ASSERT_EQ(device->readLine(), "4|000001\n");
        device->write("garbled\n");
        ASSERT_EQ(result(), "");
        ASSERT_EQ(tell("unload"), "ok");
        ASSERT_EQ(tell("load"), "ok");
    }
    EXPECT_EQ(tell("slots"), slots);
}

TEST_F(Dll, ExhaustedMemoryGivesTheEmptyResultAndDoesNoLastingHarm) {
    loadWithDevice();
    ASSERT_EQ(tell("ration 0"), "ok");
    ASSERT_EQ(resultOf(call("ConsultarSAT", 1)), "");
    EXPECT_EQ(tell("connected"), "0");

    // Enough for all but the read buffer, so that an exception passes through the whole library.
    ASSERT_EQ(tell("ration 500000"), "ok");
    EXPECT_EQ(resultOf(call("ConsultarSAT", 2)), "");
    ASSERT_EQ(device->readLine(), "4|000002\n");

    ASSERT_EQ(tell("ration 100000000"), "ok");
    expectRoundTrip();
}

TEST_F(Dll, TheHostCanExitWhileAnotherThreadIsInsideACall) {
    loadWithDevice();
    ASSERT_EQ(tell("thread " + call("ExtrairLogs", 1, "code")), "ok");
    ASSERT_EQ(device->readLine(), "11|000001|code\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // Into its read, which blocks.
}

}  // namespace
