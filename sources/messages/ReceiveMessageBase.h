#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "messages/ICommReceiveMessage.h"

namespace Tavexlib::Transactions::Messages {

/// Base of the replies, and their one parser. A reply serves one exchange: what the parser cannot
/// read keeps its initial value, and the transaction judges by what was set.
class ReceiveMessageBase : public Comm::ICommReceiveMessage {
public:
    bool blockingRead() override;

    int numeroSessao = 0;
    int EEEEE = 0;  ///< The device's return code.
    std::string mensagem;
    int cod = 0;  ///< The tax authority's reference code.
    std::string mensagemSEFAZ;
    std::string rawResponse;  ///< The reply text, which the exported function returns.

protected:
    using Fields = std::span<const std::string_view>;

    /// `numeroSessao`, `EEEEE` and `mensagem`.
    static constexpr std::size_t kRequiredFields = 3;

    /// Finds the reply line in `text`, sets `rawResponse` and gives the line's fields to `read`.
    /// An exception in the last two steps ends the parse, keeping what had been set.
    void parseReply(std::string_view text, const std::function<void(Fields)>& read);

    /// The same, for a reply that has only the common fields.
    void parseReply(std::string_view text);

    /// Reads the common fields and returns those after them, or none when the line is refused.
    /// `extraCode` takes the third number that some replies have in front of `mensagem`.
    Fields readCommonFields(Fields fields, int* extraCode = nullptr);

    /// Fills `texts` in order, as far as there are fields, and returns the fields left over.
    static Fields readTexts(Fields fields, std::initializer_list<std::string*> texts);
};

}  // namespace Tavexlib::Transactions::Messages
