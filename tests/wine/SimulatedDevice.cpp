#include "SimulatedDevice.h"

#include <fcntl.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

std::filesystem::path portLink() {
    const char* const prefix = std::getenv("WINEPREFIX");
    if (prefix == nullptr) {
        throw std::runtime_error("run this inside scripts/with-wine");
    }
    return std::filesystem::path(prefix) / "dosdevices/com33";
}

bool plug(const char* direction) {
    return WindowsProcess({TAVEXLIB_ROOT "/build/dll/tests/plug.exe", direction}).exitCode() == 0;
}

}  // namespace

SimulatedDevice::SimulatedDevice() : Link(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    unlockpt(descriptor);
    const char* const path = ptsname(descriptor);
    const Link port(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios mode{};
    tcgetattr(port.descriptor, &mode);
    cfmakeraw(&mode);
    tcsetattr(port.descriptor, TCSANOW, &mode);

    std::filesystem::remove(portLink());
    std::filesystem::create_symlink(path, portLink());
    if (!plug("in")) {
        throw std::runtime_error("cannot register the device with Wine");
    }
}

SimulatedDevice::~SimulatedDevice() {
    plug("out");
}
