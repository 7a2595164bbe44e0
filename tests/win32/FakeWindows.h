// A scripted Windows for the native tests: device lists, one serial port and a clock that moves
// only when somebody waits. Misuse of a call, such as closing a handle twice, fails the test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

/// A text that is absent cannot be read.
using Text = std::optional<std::wstring>;

struct Device {
    Text instanceId;
    Text description = {};
    Text friendlyName = L"USB serial port";
    Text portName = {};
};

/// What one read delivers. It arrives `delayMs` after the chunk or the request before it.
struct Chunk {
    std::string bytes;
    DWORD delayMs = 0;
};
using Chunks = std::vector<Chunk>;

struct Machine {
    // What a test sets up.
    std::vector<Device> usbDevices;
    std::vector<Device> serialPorts;
    std::function<Chunks(const std::string& line)> answer;  ///< The device; silent when unset.
    DWORD fastestBaudRate = 4'000'000;
    DWORD bytesPerWrite = 0xFFFFFFFF;
    std::map<std::string, int> failingCall;  ///< For a function, which call fails: 1 is the first.
    std::function<void(const std::string& function)> beforeCall;  ///< Runs with no lock held.

    // What it can look at.
    std::map<std::string, int> calls;
    std::string heard;
    DCB settings{};
    COMMTIMEOUTS timeouts{};
    std::pair<DWORD, DWORD> queueBytes;
    DWORD lastPurge = 0;
    DWORD nowMs = 0;
    bool portHeld = false;
    int openListsAndKeys = 0;

    bool handleIsStale = false;  ///< The device was unplugged since the port was opened.
    std::deque<std::pair<DWORD, std::string>> input;  ///< Chunks, with their times of arrival.
};

extern Machine machine;

/// Whether this thread is inside one of the stand-in's functions.
extern thread_local bool insideWindows;

inline constexpr const char* kPortPath = R"(\\.\COM33)";

void plugIn();
void unplug();

/// Has the device send these chunks now, unasked.
void deliver(const Chunks& chunks);

/// Has the device answer every request with these chunks.
void answerWith(Chunks chunks);

/// A fresh machine with the device plugged in. Nothing may be left open on it in the end.
class Test : public testing::Test {
protected:
    Test();
    ~Test() override;
};

}  // namespace fake
