#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Turns a hang into a failure. Nothing is timed against it.
inline constexpr std::chrono::seconds kPatience(100);

/// Lines over a descriptor, which it owns.
class Link {
public:
    explicit Link(int descriptor);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// The next line with its line feed; none when the other end is closed or silent for too long.
    std::optional<std::string> readLine(std::chrono::milliseconds patience = kPatience);

    void write(std::string_view bytes);
    bool otherEndIsOpen() const;

    const int descriptor;

private:
    std::string pending;
};

/// A 32-bit Windows program under Wine. Its current folder is dist/, so that is where it finds the
/// DLL. It is killed if it outlives this object.
class WindowsProcess {
public:
    /// `inputAndOutput` is a descriptor for both; without one the program shares ours.
    explicit WindowsProcess(std::vector<std::string> command,
                            std::optional<int> inputAndOutput = {});
    ~WindowsProcess();
    WindowsProcess(const WindowsProcess&) = delete;
    WindowsProcess& operator=(const WindowsProcess&) = delete;

    /// None when the program has not ended in time.
    std::optional<int> exitCode(std::chrono::milliseconds patience = kPatience);

private:
    pid_t pid = 0;
    std::optional<int> code;
};
