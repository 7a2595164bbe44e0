#include "drivers/Win32CommChannel.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "drivers/WideText.h"

namespace Tavexlib::Comm {
namespace {

constexpr DWORD kPreferredBaudRate = 4'000'000;
constexpr DWORD kFallbackBaudRate = 115'200;
constexpr DWORD kInputQueueBytes = 2'097'152;
constexpr DWORD kOutputQueueBytes = 1'048'576;
constexpr DWORD kTimeoutMs = 1;

constexpr DWORD kChunkBytes = 1'048'576;
constexpr std::size_t kTextLimitBytes = 2'097'151;
constexpr int kPieceBytes = 4'095;
constexpr int kIdleLimit = 50;
constexpr DWORD kPollPauseMs = 100;

bool readSettings(HANDLE port, DCB& settings) {
    settings = {};
    settings.DCBlength = sizeof settings;
    return GetCommState(port, &settings);
}

bool answers(HANDLE port) {
    DCB settings;
    return readSettings(port, settings);
}

/// 8 data bits, no parity, one stop bit, no handshaking, DTR and RTS off.
bool applyLineSettings(HANDLE port) {
    DCB settings;
    if (!readSettings(port, settings)) {
        return false;
    }
    settings.BaudRate = kPreferredBaudRate;
    settings.fBinary = TRUE;
    settings.fParity = TRUE;
    settings.fOutxCtsFlow = FALSE;
    settings.fOutxDsrFlow = FALSE;
    settings.fDtrControl = DTR_CONTROL_DISABLE;
    settings.fDsrSensitivity = FALSE;
    settings.fTXContinueOnXoff = TRUE;
    settings.fOutX = FALSE;
    settings.fInX = FALSE;
    settings.fErrorChar = FALSE;
    settings.fNull = FALSE;
    settings.fRtsControl = RTS_CONTROL_DISABLE;
    settings.fAbortOnError = FALSE;
    settings.ByteSize = 8;
    settings.Parity = NOPARITY;
    settings.StopBits = ONESTOPBIT;
    if (SetCommState(port, &settings)) {
        return true;
    }
    settings.BaudRate = kFallbackBaudRate;
    return SetCommState(port, &settings);
}

bool configure(HANDLE port) {
    if (!applyLineSettings(port)) {
        return false;
    }
    SetupComm(port, kInputQueueBytes, kOutputQueueBytes);  // Only a wish; a driver may refuse it.

    // A read ends 1 ms after its last byte, but waits 1 ms for each byte asked for until the first
    // one comes. That is how one blocking read of kChunkBytes waits for 17 minutes.
    COMMTIMEOUTS timeouts{kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs};
    return answers(port) && SetCommTimeouts(port, &timeouts) &&
           PurgeComm(port, PURGE_TXCLEAR | PURGE_RXCLEAR);
}

struct WriteOutcome {
    int written = 0;
    bool failed = false;
};

/// Stops at a write that fails or makes no progress.
WriteOutcome writeInPieces(HANDLE port, const void* data, int length, int pieceBytes) {
    int written = 0;
    while (written < length) {
        const auto piece = static_cast<DWORD>(std::min(length - written, pieceBytes));
        DWORD count = 0;
        if (!WriteFile(port, static_cast<const char*>(data) + written, piece, &count, nullptr)) {
            return {.written = written, .failed = true};
        }
        FlushFileBuffers(port);
        if (count == 0) {
            break;
        }
        written += static_cast<int>(count);
    }
    return {.written = written};
}

}  // namespace

void Win32CommChannel::PortCloser::operator()(void* handle) const {
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
}

Win32CommChannel::Win32CommChannel(const std::string& port) : portName(port) {}

Win32CommChannel::~Win32CommChannel() {
    Win32CommChannel::closeChannel();
}

bool Win32CommChannel::openChannel() {
    if (opened) {
        return false;
    }
    const std::wstring path = widen(portName);
    portHandle.reset(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    if (portHandle.get() == INVALID_HANDLE_VALUE) {
        const unsigned long error = GetLastError();
        std::fprintf(stderr, "CreateFile failed with error: %lu\n", error);
        std::fflush(stderr);
        return false;
    }
    opened = configure(portHandle.get());
    if (!opened) {
        portHandle.reset();
    }
    return opened;
}

bool Win32CommChannel::closeChannel() {
    const std::lock_guard lock(mutex);
    if (!opened) {
        return false;
    }
    portHandle.reset();
    opened = false;
    return true;
}

bool Win32CommChannel::isChannelOpened() const {
    return answers(portHandle.get());
}

bool Win32CommChannel::sendToChannel(ICommSendMessage& message) {
    const std::lock_guard lock(mutex);
    std::string line = message.pullMessageToSend();
    std::erase(line, '\n');
    line += '\n';
    purgeCommPort();  // Any later, and a quick reply would be dropped with the leftovers.
    return write(line) == static_cast<int>(line.size());
}

bool Win32CommChannel::receiveFromChannel(ICommReceiveMessage& message) {
    const std::lock_guard lock(mutex);
    const bool blocking = message.blockingRead();
    std::string text;
    if (read(text, blocking) <= 0) {
        return false;
    }
    const auto firstLine = std::string_view(text).substr(0, text.find('\n'));
    const bool onlyEcho = text.rfind('\n') == firstLine.size() && message.isEcho(firstLine);
    if (onlyEcho && read(text, blocking) <= 0) {
        return false;
    }
    message.pushReceivedMessage(text);
    return true;
}

bool Win32CommChannel::exchange(ICommSendMessage& request, ICommReceiveMessage& reply) {
    const std::lock_guard turn(exchangeMutex);
    return sendToChannel(request) && receiveFromChannel(reply);
}

int Win32CommChannel::read(std::string& text, bool blocking) {
    // Left uninitialised: clearing a megabyte would cost more than the usual exchange does.
    const auto buffer = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    int idleCount = 0;
    while (true) {
        DWORD count = 0;
        if ((blocking || bytesAvailable() > 0) &&
            !ReadFile(portHandle.get(), buffer.get(), kChunkBytes, &count, nullptr)) {
            return 0;
        }
        if (count > 0) {
            if (text.size() > kTextLimitBytes) {
                return 0;
            }
            const std::string_view chunk(buffer.get(), count);
            text += chunk;
            if (chunk.find('\n') != std::string_view::npos) {
                return static_cast<int>(text.size());
            }
            idleCount = 0;
        }
        if (++idleCount == kIdleLimit) {
            return 0;
        }
        Sleep(kPollPauseMs);
    }
}

int Win32CommChannel::read(unsigned char* data, int len) {
    const auto wanted = static_cast<DWORD>(std::clamp(len, 0, kPieceBytes));
    DWORD count = 0;
    return ReadFile(portHandle.get(), data, wanted, &count, nullptr) ? static_cast<int>(count) : 0;
}

int Win32CommChannel::write(const std::string& text) {
    const auto length = static_cast<int>(text.size());
    const auto outcome = writeInPieces(portHandle.get(), text.data(), length, length);
    return outcome.failed ? 0 : outcome.written;
}

int Win32CommChannel::write(const unsigned char* data, int len) {
    return writeInPieces(portHandle.get(), data, len, kPieceBytes).written;
}

void Win32CommChannel::flushCommPort() {
    FlushFileBuffers(portHandle.get());
}

void Win32CommChannel::purgeCommPort() {
    PurgeComm(portHandle.get(), PURGE_RXCLEAR);
}

int Win32CommChannel::bytesAvailable() {
    DWORD errors = 0;
    COMSTAT status{};
    return ClearCommError(portHandle.get(), &errors, &status) ? static_cast<int>(status.cbInQue)
                                                              : 0;
}

void Win32CommChannel::clearRxBytes() {
    while (read(rxBuffer.data(), kPieceBytes) > 0) {
    }
}

}  // namespace Tavexlib::Comm
