// The rules that the lines of all commands share.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "Replies.h"
#include "messages/RetornoConsultarSAT.h"

namespace {

using namespace Tavexlib::Transactions::Messages;
using namespace std::string_literals;

// The request supplies the session number that an echo is compared with. `parse` lends it to the
// reply only while the text is read.
RetornoConsultarSAT replyTo(int numeroSessao, const std::string& text) {
    EnvioConsultarSAT request;
    request.numeroSessao = numeroSessao;
    return parse<RetornoConsultarSAT>(text, request);
}

// Zeros are put in front of the whole number, sign included, so -5 becomes 0000-5. Six is a
// minimum: 1234567 keeps its seven digits.
TEST(RequestLine, NumeroSessaoIsFilledToSixCharacters) {
    const std::pair<int, std::string> cases[] = {
        {0, "4|000000\n"},
        {123, "4|000123\n"},
        {1'234'567, "4|1234567\n"},
        {-5, "4|0000-5\n"},
        {std::numeric_limits<int>::min(), "4|-2147483648\n"}};
    for (const auto& [numeroSessao, line] : cases) {
        EnvioConsultarSAT request;
        request.numeroSessao = numeroSessao;
        EXPECT_EQ(request.pullMessageToSend(), line);
    }
}

TEST(RequestLine, FieldsGoInUnchanged) {
    // Only the session number is filled up. Separators and line breaks inside a text are not
    // escaped, and an empty last field still gets its separator.
    EXPECT_EQ(MessagesUtil::functionToPipe(sat_function_id_t::BloquearSAT, 42, "a|b\r\n"s, -3, ""s),
              "12|000042|a|b\r\n|-3|\n");
}

// The number is read past leading white space and up to the first character that is no digit, so
// 42x gives 000042. The rest of the line is copied as it stands, which is why 01 keeps its zero.
TEST(ReplyText, OnlyTheFirstFieldIsRewritten) {
    const std::pair<std::string, std::string> cases[] = {{"123|01| ok |", "000123|01| ok |"},
                                                         {"0000000123|1", "000123|1"},
                                                         {" \t\v\f42x|a", "000042|a"},
                                                         {"+7|a", "000007|a"},
                                                         {"-5|a", "0000-5|a"},
                                                         {"2147483647|a", "2147483647|a"}};
    for (const auto& [line, text] : cases) {
        EXPECT_EQ(MessagesUtil::responseParser(line), text);
    }
    for (const char* line : {"", "abc|1", "|1", "+-1|1", "+ 1|1"}) {
        EXPECT_THROW(MessagesUtil::responseParser(line), std::invalid_argument) << line;
    }
    // 2147483648 is one more than an int holds. A line without any separator ends in the same
    // exception.
    for (const char* line : {"2147483648|1", "123"}) {
        EXPECT_THROW(MessagesUtil::responseParser(line), std::out_of_range) << line;
    }
}

// Too few fields, or a second field with anything but digits, leave all fields at zero or empty. A
// fourth field of x7 merely counts as 0 and reading goes on to "auth", while one too large for an
// int ends the reading there. A closing separator adds no field, so "123|1|" has two.
TEST(ReplyLine, ReadingStopsAtTheFirstFieldThatIsRefused) {
    const struct {
        std::string line;
        std::string fields;
        std::string text;
    } cases[] = {
        {"123|1|o\rk|007|auth|more\r", "123,1,ok,7,auth,", "000123|1|ok|007|auth|more"},
        {"123|1|ok|", "123,1,ok,0,,", "000123|1|ok|"},
        {"123|1||7|auth", "123,1,,7,auth,", "000123|1||7|auth"},
        {"123|1|ok|x7|auth", "123,1,ok,0,auth,", "000123|1|ok|x7|auth"},
        {"123|1|ok|99999999999|auth", "123,1,ok,0,,", "000123|1|ok|99999999999|auth"},
        {"123|99999999999|ok", "123,0,,0,,", "000123|99999999999|ok"},
        {"123|1|", "0,0,,0,,", "000123|1|"},
        {"+123|1|ok", "0,0,,0,,", "000123|1|ok"},
        {"123|1\xB2|ok", "0,0,,0,,", "000123|1\xB2|ok"},
        {"99999999999|1|ok", "0,0,,0,,", ""},
        {"|1|ok", "0,0,,0,,", ""},
        {"", "0,0,,0,,", ""},
    };
    for (const auto& test : cases) {
        const auto reply = replyTo(123, test.line + '\n');
        EXPECT_EQ(commonFields(reply), test.fields) << test.line;
        // The text does not depend on the other fields: it is empty only where the first one
        // cannot be read as a number.
        EXPECT_EQ(reply.rawResponse, test.text) << test.line;
    }
}

// An echo may differ in leading zeros, a carriage return or a closing separator. By itself it is
// no reply.
TEST(ReplyLine, OnlyAnEchoMayStandInFrontOfIt) {
    for (const std::string echo : {"4|000123", "4|000123\r", "4|123", "04|000123|"}) {
        EXPECT_EQ(replyTo(123, echo + "\n123|1|ok\n").mensagem, "ok") << echo;
        EXPECT_EQ(replyTo(123, echo + "\n").rawResponse, "") << echo;
    }
    // Here the first line is no echo of request 4|000123, so the good reply behind it is not used
    // either.
    for (const std::string other :
         {"", "4", "4|000124", "5|000123", "4|123|x", "4|+123", "4|99999999999", "123|1|ok"}) {
        EXPECT_EQ(replyTo(123, other + "\n123|1|ok\n").rawResponse, "") << other;
    }
    // Nothing may follow the reply, not even a blank line.
    EXPECT_EQ(replyTo(123, "4|000123\n123|1|ok\n\r\n").rawResponse, "");
    EXPECT_EQ(replyTo(123, "").rawResponse, "");
}

TEST(ReplyLine, ItIsNotUsedBeforeItsLineFeed) {
    EXPECT_EQ(replyTo(123, "4|000123\n123|1|half").rawResponse, "");
}

// A line equal to the request passes before its numbers are looked at. Otherwise they must consist
// of digits, so 4|-5 is refused though its value is right. The reply's own number, 7, is not
// compared with -5 at this level.
TEST(ReplyLine, AnExactEchoCountsThoughItHoldsASign) {
    EXPECT_EQ(replyTo(-5, "4|0000-5\r\n7|1|ok\r\n").mensagem, "ok");
    EXPECT_EQ(replyTo(-5, "4|-5\r\n7|1|ok\r\n").mensagem, "");
}

}  // namespace
