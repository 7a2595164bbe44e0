#pragma once

#include <string>

namespace Tavexlib::Comm {

/// A request, as a channel sees it.
class ICommSendMessage {
public:
    virtual ~ICommSendMessage() = default;

    /// The complete request line, ending in a line feed. Has no side effects.
    virtual std::string pullMessageToSend() = 0;
};

}  // namespace Tavexlib::Comm
