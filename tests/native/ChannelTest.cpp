/*
 * Runs CommChannel against a fake serial port whose state is the shared `machine`. Tests script
 * failures, write sizes and timed input there, call the channel, and then compare what the port
 * heard, how often each Windows function ran and how far the fake clock moved. A number in
 * `failingCall` is the ordinal of the call that fails, counted since `calls` was last cleared, so
 * the order of clearing and scripting matters.
 */
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "FakeWindows.h"
#include "drivers/CommChannel.h"

namespace {

using fake::machine;
using namespace Tavexlib::Comm;
using Texts = std::vector<std::string>;

struct Request : ICommSendMessage {
    std::string pullMessageToSend() override { return text; }
    std::string text = "request\n";
};

// Keeps each push as a separate entry, so a test sees both the text and how often it was
// delivered. isEcho() compares without the line feed, because the channel hands lines over without
// it.
struct Reply : ICommReceiveMessage {
    void pushReceivedMessage(std::string& text) override { pushed.push_back(text); }
    bool blockingRead() override { return blocking; }
    bool isEcho(std::string_view line) override { return line == "request"; }
    bool blocking = false;
    Texts pushed;
};

class Channel : public fake::Test {
protected:
    CommChannel channel{fake::kPortPath};
    Request request;
    Reply reply;
};

class OpenChannel : public Channel {
protected:
    void SetUp() override {
        ASSERT_TRUE(channel.openChannel());
        // Forgets the calls made while opening, so that ordinals and counts in the tests start at
        // 1.
        machine.calls.clear();
    }

    // Scripts the answer and resets input, counts, clock and pushes, so that `nowMs` afterwards is
    // the duration of this one exchange.
    bool exchange(const fake::Chunks& answer) {
        fake::answerWith(answer);
        machine.input.clear();
        machine.calls.clear();
        machine.nowMs = 0;
        reply.pushed.clear();
        return channel.exchange(request, reply);
    }
};

// With every byte preset to 0xFF, a setting that openChannel() doesn't write stays at ones. The
// comparison therefore catches both a missing change and an unwanted one.
TEST_F(Channel, OpeningSetsUpTheLineAndKeepsTheOtherSettings) {
    std::memset(&machine.settings, 0xFF, sizeof machine.settings);
    DCB expected = machine.settings;
    expected.BaudRate = 4'000'000;
    expected.fOutxCtsFlow = expected.fOutxDsrFlow = expected.fDsrSensitivity = 0;
    expected.fOutX = expected.fInX = expected.fErrorChar = expected.fNull = 0;
    expected.fDtrControl = expected.fRtsControl = 0;
    expected.fAbortOnError = 0;
    expected.ByteSize = 8;
    expected.Parity = expected.StopBits = 0;

    ASSERT_TRUE(channel.openChannel());
    EXPECT_EQ(machine.settings, expected);
    EXPECT_EQ(machine.timeouts, (COMMTIMEOUTS{1, 1, 1, 1, 1}));
    EXPECT_EQ(machine.queueBytes, std::pair(2'097'152U, 1'048'576U));
    EXPECT_EQ(machine.lastPurge, PURGE_TXCLEAR | PURGE_RXCLEAR);

    // A second open is refused, but the port that is already open stays usable.
    EXPECT_FALSE(channel.openChannel());
    EXPECT_TRUE(channel.isChannelOpened());
}

// 4,000,000 baud is above the port's 921,600, and the channel then falls back to 115,200 rather
// than looking for the fastest rate that works. A failing SetupComm is tolerated.
TEST_F(Channel, ASlowPortWithSmallQueuesStillOpens) {
    machine.fastestBaudRate = 921'600;
    machine.failingCall["SetupComm"] = 1;
    ASSERT_TRUE(channel.openChannel());
    EXPECT_EQ(machine.settings.BaudRate, 115'200U);
    EXPECT_TRUE(machine.settings.fBinary && machine.settings.fParity &&
                machine.settings.fTXContinueOnXoff);
}

TEST_F(Channel, AFailedSetUpSilentlyReleasesThePort) {
    // This limit already defeats the attempt at 4,000,000 baud, so failing the second SetCommState
    // takes away the fallback as well.
    machine.fastestBaudRate = 115'200;
    const std::pair<std::string, int> failures[] = {{"GetCommState", 1},
                                                    {"SetCommState", 2},
                                                    {"GetCommState", 2},
                                                    {"SetCommTimeouts", 1},
                                                    {"PurgeComm", 1}};
    testing::internal::CaptureStderr();
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.first);
        machine.calls.clear();
        machine.failingCall = {failure};
        EXPECT_FALSE(channel.openChannel());
        EXPECT_FALSE(machine.portHeld);
        EXPECT_FALSE(channel.isChannelOpened());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The fixture's channel holds the port, so a second open gets error 5, access denied; a port that
// doesn't exist gives error 2, file not found.
TEST_F(OpenChannel, APortThatIsHeldOrAbsentIsReported) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CommChannel(fake::kPortPath).openChannel());
    EXPECT_FALSE(CommChannel("COM1").openChannel());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CreateFile failed with error: 5\nCreateFile failed with error: 2\n");
}

// closeChannel() still has a handle to release after the port has stopped answering. A second
// CloseHandle could hit a handle that Windows has since given to someone else.
TEST_F(OpenChannel, APortThatNoLongerAnswersIsClosedOnce) {
    fake::unplug();
    EXPECT_FALSE(channel.isChannelOpened());
    EXPECT_TRUE(channel.closeChannel());
    EXPECT_FALSE(channel.closeChannel());
    EXPECT_EQ(machine.calls["CloseHandle"], 1);
}

// Windows may reuse the value of a closed handle. If the closed channel still used its old value,
// the request would go out through the other owner's port and show up in `heard`.
TEST_F(OpenChannel, AClosedHandleIsNotUsedWhenItsValueIsGivenOutAgain) {
    ASSERT_TRUE(channel.closeChannel());
    CommChannel hostsPort(fake::kPortPath);
    ASSERT_TRUE(hostsPort.openChannel());

    EXPECT_FALSE(channel.isChannelOpened());
    EXPECT_FALSE(channel.sendToChannel(request));
    EXPECT_EQ(machine.heard, "");
}

// Line feeds inside the text are removed and one is put at the end, while carriage return, tab and
// the byte 0xE7 pass unchanged; an empty text becomes a bare line feed. The 13 bytes of the first
// line take four writes of at most 4 bytes, each with its own flush.
TEST_F(OpenChannel, ARequestGoesOutAsOneLineHoweverShortTheWrites) {
    machine.bytesPerWrite = 4;
    request.text = "a|<x>\r\n\t\xE7\n</x>\n";
    EXPECT_TRUE(channel.sendToChannel(request));
    request.text = "";
    EXPECT_TRUE(channel.sendToChannel(request));
    EXPECT_EQ(machine.heard, "a|<x>\r\t\xE7</x>\n\n");
    EXPECT_EQ(machine.calls["FlushFileBuffers"], machine.calls["WriteFile"]);
}

// A write that moves 0 bytes counts as a failure, as does an error after the first 4 bytes,
// "requ". The clock stays at 0 because the wait for a reply never starts.
TEST_F(OpenChannel, NoReplyIsAwaitedAfterAFailedOrStalledWrite) {
    machine.bytesPerWrite = 0;
    EXPECT_FALSE(exchange({{"reply\n"}}));
    EXPECT_EQ(machine.nowMs, 0U);

    machine.bytesPerWrite = 4;
    machine.failingCall["WriteFile"] = 2;
    EXPECT_FALSE(exchange({{"reply\n"}}));
    EXPECT_EQ(machine.nowMs, 0U);
    EXPECT_EQ(machine.heard, "requ");
}

// Old input must be purged before the request is written. Purging afterwards would also discard a
// reply that arrives at once. The fixture's exchange() isn't used, since it would clear the
// leftover itself.
TEST_F(OpenChannel, ALeftoverIsDroppedButAnInstantReplyIsNot) {
    fake::deliver({{"late answer to an earlier call\n"}});
    fake::answerWith({{"reply\n"}});
    EXPECT_TRUE(channel.exchange(request, reply));
    EXPECT_EQ(reply.pushed, Texts{"reply\n"});
}

// Polls are 100 ms apart, so a reply at 30 ms is seen at 100 when polled but at 30 when the read
// blocks. Fifty polls have 49 pauses between them, hence 4,900 ms of silence, counted anew once
// bytes arrive. A blocking poll adds the read's own timeout, 1 ms for each of 1,048,576 bytes plus
// 1.
TEST_F(OpenChannel, TheWaitEndsAtTheFirstWholeLineThatIsNoEcho) {
    constexpr bool kPolled = false;
    constexpr bool kBlocking = true;
    const struct {
        const char* name;
        bool blocking;
        fake::Chunks answer;
        Texts pushed;
        DWORD elapsedMs;
    } cases[] = {
        {"whole", kBlocking, {{"reply\n", 30}}, {"reply\n"}, 30},
        {"whole, polled", kPolled, {{"reply\n", 30}}, {"reply\n"}, 100},
        {"in two chunks", kBlocking, {{"re"}, {"ply\n"}}, {"reply\n"}, 100},
        {"with bytes behind", kBlocking, {{"reply\nx"}, {"y\n"}}, {"reply\nx"}, 0},
        {"with its echo", kBlocking, {{"request\nreply\n"}}, {"request\nreply\n"}, 0},
        {"after its echo", kBlocking, {{"request\n"}, {"reply\n", 7}}, {"request\nreply\n"}, 7},
        {"half with its echo", kPolled, {{"request\nre"}, {"ply\n"}}, {"request\nreply\n"}, 0},
        {"at the last poll", kPolled, {{"reply\n", 4'900}}, {"reply\n"}, 4'900},
        {"after an hour", kBlocking, {{"reply\n", 3'600'000}}, {"reply\n"}, 3'600'000},
        {"silence", kPolled, {}, {}, 4'900},
        {"silence, blocking", kBlocking, {}, {}, 50 * 1'048'577 + 4'900},
        {"no line feed", kPolled, {{"re", 1'000}}, {}, 1'000 + 4'900},
        {"only the echo", kPolled, {{"request\n", 1'000}}, {}, 1'000 + 4'900},
        {"echo and half a line", kPolled, {{"request\nre"}}, {}, 4'900},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        reply.blocking = test.blocking;
        EXPECT_EQ(exchange(test.answer), !test.pushed.empty());
        EXPECT_EQ(reply.pushed, test.pushed);
        EXPECT_EQ(machine.nowMs, test.elapsedMs);
    }
}

// A failed purge or a failed first poll costs nothing but time, whereas a failed read ends the
// exchange and the "re" already received is not pushed.
TEST_F(OpenChannel, AFailedReadEndsTheWaitAndAFailedPollDoesNot) {
    machine.failingCall = {{"ClearCommError", 1}, {"PurgeComm", 1}};
    EXPECT_TRUE(exchange({{"reply\n"}}));

    machine.failingCall = {{"ReadFile", 2}};
    EXPECT_FALSE(exchange({{"re"}, {"ply\n"}}));
    EXPECT_EQ(reply.pushed, Texts{});
}

// The limit is 2,097,152 bytes. One byte below it a further chunk of 1,048,576 is still taken,
// which gives 3,145,727. At the limit even a lone line feed is refused, and the 8 bytes of
// "request\n" use up part of the same allowance.
TEST_F(OpenChannel, TheSizeLimitIsTestedBeforeEachChunkAndCountsTheEcho) {
    const std::string most(2'097'151, 'x');
    ASSERT_TRUE(exchange({{most}, {std::string(1'048'575, 'y') + '\n'}}));
    EXPECT_EQ(reply.pushed.at(0).size(), 3'145'727U);

    EXPECT_FALSE(exchange({{most + 'x'}, {"\n"}}));
    EXPECT_FALSE(exchange({{"request\n"}, {most}, {"\n"}}));
}

// Raw writes keep inner line feeds and append none. The 9,000 bytes go out as 4,095, 4,095 and
// 810, three flushed writes, and flushCommPort() adds the fourth flush.
TEST_F(OpenChannel, RawWritesAreUnframedAndBytesGoInPieces) {
    EXPECT_EQ(channel.write("a\nb"), 3);
    EXPECT_EQ(machine.heard, "a\nb");

    const std::vector<unsigned char> bytes(9'000, 'x');
    machine.calls.clear();
    EXPECT_EQ(channel.write(bytes.data(), 9'000), 9'000);
    channel.flushCommPort();
    EXPECT_EQ(machine.calls["FlushFileBuffers"], 3 + 1);

    // Three writes have been counted, so the fifth is this call's second piece, and the result
    // covers the first piece alone.
    machine.failingCall["WriteFile"] = 3 + 2;
    EXPECT_EQ(channel.write(bytes.data(), 9'000), 4'095);

    // The sixth write sends one byte and the seventh fails. The result is 0, because a piece that
    // was cut short isn't counted.
    machine.bytesPerWrite = 1;
    machine.failingCall["WriteFile"] = 5 + 2;
    EXPECT_EQ(channel.write("abc"), 0);
}

// One read returns at most 4,095 bytes even if 5,000 are asked for, which leaves 15,000 - 5 -
// 4,095 = 10,900.
TEST_F(OpenChannel, RawReadsTakeInputInPieces) {
    fake::deliver({{std::string(15'000, 'x')}});
    std::array<unsigned char, 5'000> bytes{};
    EXPECT_EQ(channel.read(bytes.data(), 5), 5);
    EXPECT_EQ(channel.read(bytes.data(), 5'000), 4'095);
    EXPECT_EQ(channel.bytesAvailable(), 10'900);
    channel.clearRxBytes();
    EXPECT_EQ(channel.bytesAvailable(), 0);
}

}  // namespace
