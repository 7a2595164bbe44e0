#pragma once

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tavexlib::Transactions::Messages {

/// The number that leads a request line and its echo.
enum class sat_function_id_t {
    AtivarSAT = 0,
    ComunicarCertificadoICPBRASIL = 1,
    EnviarDadosVenda = 2,
    CancelarUltimaVenda = 3,
    ConsultarSAT = 4,
    TesteFimAFim = 5,
    ConsultarStatusOperacional = 6,
    ConsultarNumeroSessao = 7,
    ConfigurarInterfaceDeRede = 8,
    AssociarAssinatura = 9,
    AtualizarSoftwareSAT = 10,
    ExtrairLogs = 11,
    BloquearSAT = 12,
    DesbloquearSAT = 13,
    TrocarCodigoDeAtivacao = 14,
};

/// The text of the device's lines. Nothing here depends on the locale, which belongs to the host.
namespace MessagesUtil {

inline constexpr char kSeparator = '|';

inline bool holdsSeparator(std::string_view text) {
    return text.find(kSeparator) != std::string_view::npos;
}

/// The line has no escape of its own, but XML that travels in a field can use a character
/// reference.
inline std::string escapePipesForXml(std::string_view xml) {
    std::string escaped;
    escaped.reserve(xml.size());
    for (std::size_t pipe = 0; (pipe = xml.find(kSeparator)) != std::string_view::npos;) {
        escaped.append(xml.substr(0, pipe)).append("&#x7c;");
        xml.remove_prefix(pipe + 1);
    }
    escaped += xml;
    return escaped;
}

/// The pieces of `text` that `terminator` ends, and what follows the last one unless it is empty.
inline std::vector<std::string_view> split(std::string_view text, char terminator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find(terminator));
        pieces.push_back(piece);
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

/// What is left of a text after the trip to the device and back: line feeds are dropped on the way
/// out, carriage returns on the way in.
inline std::string withoutLineEnds(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char byte) { return byte == '\r' || byte == '\n'; });
    return result;
}

inline bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

inline bool isDigits(std::string_view field) {
    return !field.empty() && std::all_of(field.begin(), field.end(), isDigit);
}

/// The decimal number that `text` starts with. Throws std::invalid_argument when there is none, and
/// std::out_of_range when it needs more than 32 bits.
inline int readNumber(std::string_view text) {
    int number = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::invalid_argument) {
        throw std::invalid_argument("no number");
    }
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("number too long");
    }
    return number;
}

/// The zeros stand in front of a minus sign too: -5 is "0000-5" on the wire.
inline std::string formatNumeroSessao(int numeroSessao) {
    constexpr std::size_t kWidth = 6;
    std::string text = std::to_string(numeroSessao);
    text.insert(0, kWidth - std::min(text.size(), kWidth), '0');
    return text;
}

inline void appendField(std::string& line, std::string_view text) {
    line += kSeparator;
    line += text;
}

inline void appendField(std::string& line, int number) {
    appendField(line, std::to_string(number));
}

/// A request line. Each field is a std::string or an int; texts go in unchanged.
template <class... Fields>
std::string functionToPipe(sat_function_id_t function, int numeroSessao, Fields... fields) {
    std::string line = std::to_string(static_cast<int>(function));
    appendField(line, formatNumeroSessao(numeroSessao));
    (appendField(line, fields), ...);
    line += '\n';
    return line;
}

/// The text that the caller gets for a reply line: the line, with its first field in the form that
/// `numeroSessao` has in a request. Throws as readNumber does, and std::out_of_range for a line
/// without a separator.
inline std::string responseParser(const std::string& line) {
    const std::string_view text = line;
    auto first = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (first.starts_with('+') && !first.starts_with("+-")) {
        first.remove_prefix(1);
    }
    std::string response = formatNumeroSessao(readNumber(first));
    response += text.substr(text.find(kSeparator));
    return response;
}

}  // namespace MessagesUtil
}  // namespace Tavexlib::Transactions::Messages
