#pragma once

#include "messages/ICommReceiveMessage.h"
#include "messages/ICommSendMessage.h"

namespace Tavexlib::Comm {

/// A line-by-line link to the device. It knows nothing of commands.
class ICommChannel {
public:
    virtual ~ICommChannel() = default;

    /// False when the channel is open already, or cannot be opened.
    virtual bool openChannel() = 0;

    /// False when the channel was not open.
    virtual bool closeChannel() = 0;

    /// Whether the port still answers, which it stops doing when the device is unplugged.
    virtual bool isChannelOpened() const = 0;

    /// Drops waiting input, then writes the message as one line. True when all of it was written.
    virtual bool sendToChannel(ICommSendMessage& message) = 0;

    /// Collects a whole line, and the echo in front of it if there is one. True when that came in
    /// time and was handed to the message.
    virtual bool receiveFromChannel(ICommReceiveMessage& message) = 0;
};

}  // namespace Tavexlib::Comm
