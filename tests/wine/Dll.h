#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedDevice.h"

inline std::string argument(int number) {
    return std::to_string(number);
}

inline std::string argument(std::nullptr_t) {
    return "null";
}

inline std::string argument(const std::string& text) {
    std::string token = "x";
    for (const char byte : text) {
        std::array<char, 3> digits{};
        std::snprintf(digits.data(), digits.size(), "%02x", static_cast<unsigned char>(byte));
        token += digits.data();
    }
    return token;
}

/// An export and its arguments, in the words of host.cpp.
template <class... Arguments>
std::string call(std::string name, const Arguments&... arguments) {
    ((name += ' ' + argument(arguments)), ...);
    return name;
}

/// The real 32-bit DLL in a host under Wine. The test plays the device, in step with the calls.
class Dll : public testing::Test {
protected:
    void SetUp() override {
        std::array<int, 2> ends{};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), 0);
        link.emplace(ends[0]);
        host.emplace(std::vector<std::string>{TAVEXLIB_ROOT "/build/dll/tests/host.exe"}, ends[1]);
        close(ends[1]);
    }

    void TearDown() override {
        link.reset();
        EXPECT_EQ(host->exitCode(), 0);
    }

    void start(const std::string& call) { link->write("call " + call + '\n'); }

    std::string result() {
        std::string line = link->readLine().value_or("(no answer from the host)\n");
        line.pop_back();
        return line;
    }

    std::string tell(const std::string& order) {
        link->write(order + '\n');
        return result();
    }

    std::string resultOf(const std::string& call) {
        start(call);
        return result();
    }

    /// Sends each chunk late enough for it to come in a read of its own.
    void answer(const std::vector<std::string>& chunks) {
        for (const std::string& chunk : chunks) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            device->write(chunk);
        }
    }

    void loadWithDevice() {
        device.emplace();
        ASSERT_EQ(tell("load"), "ok");
    }

    void expectRoundTrip() {
        start(call("ConsultarSAT", 7));
        ASSERT_EQ(device->readLine(), "4|000007\n");
        device->write("7|8000|ok\r\n");
        EXPECT_EQ(result(), "000007|8000|ok");
    }

    void expectReconnect() { EXPECT_EQ(resultOf(call("ConsultarSAT", 1)), ""); }

    std::optional<SimulatedDevice> device;
    std::optional<Link> link;
    std::optional<WindowsProcess> host;
};
