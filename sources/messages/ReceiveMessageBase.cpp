/*
 * Turns the text collected from the device into reply fields. parseReply isolates the one reply
 * line, asking the derived class through isEcho about the first, then stores rawResponse and hands
 * the split fields to a reader. The fields are views into a local string, so a reader must copy
 * what it keeps.
 */
#include "messages/ReceiveMessageBase.h"

#include <algorithm>

#include "messages/MessagesUtil.h"

namespace Tavexlib::Transactions::Messages {

using MessagesUtil::isDigits;
using MessagesUtil::readNumber;

bool ReceiveMessageBase::blockingRead() {
    return true;
}

void ReceiveMessageBase::parseReply(std::string_view text,
                                    const std::function<void(Fields)>& read) {
    if (!text.ends_with('\n')) {
        return;  // A line without its line feed may be any part of the real one.
    }
    const auto lines = MessagesUtil::split(text, '\n');
    const std::size_t echoLines = isEcho(lines.front()) ? 1 : 0;
    // One line must remain besides an echo; with none or several, every field keeps its value.
    if (lines.size() != echoLines + 1) {
        return;
    }

    const std::string line = MessagesUtil::withoutLineEnds(lines.back());
    const auto fields = MessagesUtil::split(line, MessagesUtil::kSeparator);
    try {
        // Set before the reader runs, because a reader may use it, and kept when the reader
        // refuses the line.
        rawResponse = MessagesUtil::responseParser(line);
        read(fields);
    } catch (...) {
        // The fields set so far may be enough for the transaction to accept the reply.
    }
}

void ReceiveMessageBase::parseReply(std::string_view text) {
    parseReply(text, [this](Fields fields) { readCommonFields(fields); });
}

auto ReceiveMessageBase::readCommonFields(Fields fields, int* extraCode) -> Fields {
    const std::size_t required = kRequiredFields + (extraCode != nullptr ? 1 : 0);
    if (fields.size() < required) {
        return {};
    }
    // Checked before any field is assigned; a sign or an empty field refuses the line.
    const Fields numbers = fields.first(required - 1);
    if (!std::all_of(numbers.begin(), numbers.end(), isDigits)) {
        return {};
    }
    numeroSessao = readNumber(numbers[0]);
    EEEEE = readNumber(numbers[1]);
    if (extraCode != nullptr) {
        *extraCode = readNumber(numbers[2]);
    }

    // For "000123|06000|ok|7|done", numeroSessao is 123, EEEEE 6000, mensagem "ok", cod 7 and
    // mensagemSEFAZ "done".
    const Fields rest = readTexts(fields.subspan(numbers.size()), {&mensagem});
    if (rest.empty()) {
        return {};
    }
    if (isDigits(rest.front())) {
        cod = readNumber(rest.front());
    }
    return readTexts(rest.subspan(1), {&mensagemSEFAZ});
}

auto ReceiveMessageBase::readTexts(Fields fields, std::initializer_list<std::string*> texts)
    -> Fields {
    for (std::string* text : texts) {
        if (fields.empty()) {
            break;
        }
        *text = fields.front();
        fields = fields.subspan(1);
    }
    return fields;
}

}  // namespace Tavexlib::Transactions::Messages
