#pragma once

#include <string>
#include <string_view>

namespace Tavexlib::Comm {

/// A reply, as a channel sees it.
class ICommReceiveMessage {
public:
    virtual ~ICommReceiveMessage() = default;

    /// Takes all that the channel collected, and leaves `text` unchanged. Whether it made sense
    /// shows only in the message's fields.
    virtual void pushReceivedMessage(std::string& text) = 0;

    /// True when each read may wait in the port, false when the channel is to poll.
    virtual bool blockingRead() = 0;

    /// Whether `line` only repeats the request, so that the reply is still to come.
    virtual bool isEcho(std::string_view line) = 0;
};

}  // namespace Tavexlib::Comm
