#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// Port names and device identifiers are ASCII, so one byte stands for one UTF-16 unit and no code
// page is involved.
namespace Tavexlib::Comm {

inline std::wstring widen(std::string_view text) {
    std::wstring wide;
    for (const char byte : text) {
        wide += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    return wide;
}

inline std::string narrow(std::wstring_view wide) {
    std::string text;
    for (const wchar_t unit : wide) {
        text += static_cast<char>(unit);
    }
    return text;
}

/// The text that Windows left in `buffer`. A registry value need not have a terminating zero.
inline std::wstring_view textIn(std::span<const wchar_t> buffer) {
    return {buffer.begin(), std::find(buffer.begin(), buffer.end(), L'\0')};
}

}  // namespace Tavexlib::Comm
