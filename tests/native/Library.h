#pragma once

#include <memory>
#include <string>

#include "FakeWindows.h"
#include "libtavexlib.h"

/// The text of a returned buffer. The buffer is freed, so that the leak check sees only what else
/// a call leaves behind.
inline std::string take(char* buffer) {
    const std::unique_ptr<char[]> owner(buffer);
    return buffer;
}

/// A device that echoes each request and then accepts it under its own number.
inline fake::Chunks echoAndAccept(const std::string& line) {
    return {{line + "\r\n"}, {line.substr(line.find('|') + 1, 6) + "|1|2|ok\r\n"}};
}

/// The library, loaded with the device plugged in.
class Library : public fake::Test {
protected:
    Library() {
        fake::machine.answer = echoAndAccept;
        load();
    }
    ~Library() override { unload(); }

    static void load() { EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr), TRUE); }
    static void unload() { EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), TRUE); }
};
