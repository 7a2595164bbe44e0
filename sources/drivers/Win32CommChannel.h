#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "drivers/ICommChannel.h"

namespace Tavexlib::Comm {

/// A Windows serial port, held for exclusive use while the channel is open.
class Win32CommChannel : public ICommChannel {
public:
    explicit Win32CommChannel(const std::string& port);
    ~Win32CommChannel() override;

    bool openChannel() override;
    bool closeChannel() override;
    bool isChannelOpened() const override;
    bool sendToChannel(ICommSendMessage& message) override;
    bool receiveFromChannel(ICommReceiveMessage& message) override;

    /// Sends, then receives. Overlapping exchanges take turns, so each gets its own reply.
    bool exchange(ICommSendMessage& request, ICommReceiveMessage& reply);

    // The operations below take no lock.

    /// Appends to `text` until a chunk brings a line feed. Returns the length of `text`, or 0 when
    /// the port fails, the device stays silent or the text grows too long.
    int read(std::string& text, bool blocking);

    /// One read of at most 4,095 bytes. Returns their number, or 0 on failure.
    int read(unsigned char* data, int len);

    /// Writes `text` unchanged. Returns the number of bytes written, or 0 when a write fails.
    int write(const std::string& text);

    /// Writes in pieces of 4,095 bytes until one fails. Returns the number of bytes written.
    int write(const unsigned char* data, int len);

    void flushCommPort();
    void purgeCommPort();
    int bytesAvailable();
    void clearRxBytes();

private:
    struct PortCloser {
        void operator()(void* handle) const;
    };

    static constexpr std::size_t kRxBufferBytes = 2'097'152;

    std::mutex mutex;  ///< Held for each send, receive and close.
    std::string portName;
    std::unique_ptr<void, PortCloser> portHandle;
    bool opened = false;
    std::array<unsigned char, kRxBufferBytes> rxBuffer;  ///< Scratch space for clearRxBytes.
    std::mutex exchangeMutex;  ///< Held from a request to its reply; taken before `mutex`.
};

}  // namespace Tavexlib::Comm
