#pragma once

#include "drivers/Win32CommChannel.h"

namespace Tavexlib::Comm {

/// The platform's channel, under the name that the rest of the library uses.
class CommChannel : public Win32CommChannel {
public:
    using Win32CommChannel::Win32CommChannel;
};

}  // namespace Tavexlib::Comm
