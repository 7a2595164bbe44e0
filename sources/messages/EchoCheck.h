#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "messages/MessagesUtil.h"

namespace Tavexlib::Transactions::Messages {

inline bool repeats(std::string_view field, std::string_view text) {
    return field == MessagesUtil::withoutLineEnds(text);
}

/// Numbers are compared by value: the device need not repeat their leading zeros.
inline bool repeats(std::string_view field, int number) {
    try {
        return MessagesUtil::isDigits(field) && MessagesUtil::readNumber(field) == number;
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// Whether `line` repeats `request`, byte for byte or else field by field.
template <class Envio>
bool isEchoOf(Envio& request, std::string_view line) {
    const std::string heard = MessagesUtil::withoutLineEnds(line);
    if (repeats(heard, request.pullMessageToSend())) {
        return true;
    }

    auto fields = MessagesUtil::split(heard, MessagesUtil::kSeparator);
    const auto allRepeated = [&](const auto&... sent) {
        if (fields.size() + 1 == sizeof...(sent)) {
            fields.emplace_back();  // An empty last field does not survive the split.
        }
        auto field = fields.begin();
        return fields.size() == sizeof...(sent) && (repeats(*field++, sent) && ...);
    };
    const std::tuple head(static_cast<int>(Envio::kFunction), request.numeroSessao);
    return std::apply(allRepeated, std::tuple_cat(head, request.fields()));
}

}  // namespace Tavexlib::Transactions::Messages
