// What is particular to each command's messages.
#include <gtest/gtest.h>

#include <string>

#include "Replies.h"
#include "messages/RetornoAtivarSAT.h"
#include "messages/RetornoBloquearSAT.h"
#include "messages/RetornoConsultarNumeroSessao.h"
#include "messages/RetornoConsultarStatusOperacional.h"
#include "messages/RetornoEnviarDadosVenda.h"
#include "messages/RetornoTrocarCodigoDeAtivacao.h"

namespace {

using namespace Tavexlib::Transactions::Messages;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;
using Lines = std::initializer_list<std::string>;

// Puts each line in front of the same good reply. If the line passes as an echo, the reply behind
// it is read and EEEEE becomes 1; if not, the whole text is refused and `rawResponse` stays empty.
// The requests keep session number 0, so the lines must carry 0 too.
template <class Retorno, class Envio>
void expectEchoes(const Envio& request, Lines echoes, Lines others) {
    for (const std::string& line : echoes) {
        EXPECT_EQ(parse<Retorno>(line + "\n0|1|2|3\n", request).EEEEE, 1) << line;
    }
    for (const std::string& line : others) {
        EXPECT_EQ(parse<Retorno>(line + "\n0|1|2|3\n", request).rawResponse, "") << line;
    }
}

// No field is assigned here, so the lines show the initial values: 1 and 35 in the first, 1 in the
// second and 0 in the third. Empty texts appear as neighbouring separators.
TEST(Requests, SomeNumbersStartAtValuesOfTheirOwn) {
    EXPECT_EQ(EnvioAtivarSAT().pullMessageToSend(), "0|000000|1|||35\n");
    EXPECT_EQ(EnvioTrocarCodigoDeAtivacao().pullMessageToSend(), "14|000000||1||\n");
    EXPECT_EQ(EnvioConsultarNumeroSessao().pullMessageToSend(), "7|000000||0\n");
}

// The number 35 may come back as 035, but the text 007 may not come back as 7. Line breaks in a
// text are left out of the comparison, so "a\r\nb" matches ab. 4294967331 is 2^32 + 35 and would
// pass as 35 if it wrapped around in 32 bits.
TEST(EchoCheck, NumbersAreComparedByValueAndTextsByteForByte) {
    EnvioAtivarSAT request;
    request.codigoDeAtivacao = "007";
    request.CNPJ = "a\r\nb";
    expectEchoes<RetornoAtivarSAT>(
        request, {"0|000000|1|007|ab|35", "00|0|01|007|ab|035"},
        {"1|0|1|007|ab|35", "0|0|2|007|ab|35", "0|0||007|ab|35", "0|0|1|7|ab|35", "0|0|1|007|aB|35",
         "0|0|1|ab|007|35", "0|0|1|007|ab|35 ", "0|0|1|007|ab|", "0|0|1|007|ab|35|x",
         "0|0|1|007|ab|4294967331"});
}

TEST(EchoCheck, OnlyAnEmptyLastTextMayBeMissing) {
    EnvioBloquearSAT request;
    // With its line breaks left out this text counts as empty, so its field may be absent from the
    // echo.
    request.codigoDeAtivacao = "\r\n";
    expectEchoes<RetornoBloquearSAT>(request, {"12|0|", "12|0", "12|0||"},
                                     {"12", "12|0|x", "13|0|"});
    request.codigoDeAtivacao = "x";
    expectEchoes<RetornoBloquearSAT>(request, {"12|0|x"}, {"12|0|"});
}

// The second line has the same values, but a sign is refused once the line is not a repetition of
// the request.
TEST(EchoCheck, ANegativeNumberPassesOnlyInAnExactRepetition) {
    EnvioTrocarCodigoDeAtivacao request;
    request.opcao = -1;
    expectEchoes<RetornoTrocarCodigoDeAtivacao>(request, {"14|000000||-1||\r"}, {"14|0||-1||"});
}

// The third field is CCCC, which puts the message fourth, the file seventh and the signature
// twelfth. A fifth field of x counts as 0 and reading goes on. A number too large for an int ends
// it, so an oversized CCCC leaves even the message empty.
TEST(SaleReply, AThirdNumberMovesTheCommonFieldsUp) {
    for (const auto& [line, fields] : Cases{
             {"5|6000|3|m|7|s|a|b|c|d|e|f|more", "5,6000,m,7,s,3,a,f,"},
             {"5|6000|3|m|x|s|a", "5,6000,m,0,s,3,a,,"},
             {"5|6000|3|m", "5,6000,m,0,,3,,,"},
             {"5|6000|3|m|99999999999|s|a", "5,6000,m,0,,3,,,"},
             {"5|6000|99999999999|m", "5,6000,,0,,0,,,"},
             {"5|6000||m", "0,0,,0,,0,,,"},
             {"5|6000|3|", "0,0,,0,,0,,,"},
         }) {
        const auto reply = parse<RetornoEnviarDadosVenda>(line + '\n');
        EXPECT_EQ(commonFields(reply) +
                      listed(reply.CCCC, reply.arquivoCFeBase64, reply.assinaturaQRCODE),
                  fields)
            << line;
    }
}

// A closing separator does not count as a seventh field, but "more" does, and then there is no
// CSR. An unreadable fourth field does no harm, whereas an unreadable second one empties the
// reply.
TEST(ActivationReply, TheCsrIsTheLastOfSixFieldsForSubCommandsTwoAndThree) {
    const struct {
        int subComando;
        std::string line;
        std::string csr;
    } cases[] = {{2, "5|1|m|0|s|csr", "csr"}, {3, "5|1|m|x|s|csr|", "csr"},
                 {1, "5|1|m|0|s|csr", ""},    {4, "5|1|m|0|s|csr", ""},
                 {2, "5|1|m|0|s", ""},        {2, "5|1|m|0|s|csr|more", ""},
                 {2, "5|x|m|0|s|csr", ""}};
    for (const auto& test : cases) {
        EnvioAtivarSAT request;
        request.subComando = test.subComando;
        EXPECT_EQ(parse<RetornoAtivarSAT>(test.line + '\n', request).CSR, test.csr) << test.line;
    }
}

// The separators between the joined fields are kept and one at the very end is dropped: "|a|b||"
// gives "a|b|". Empty fields survive, so "||a||b" gives "|a||b".
TEST(StatusReply, AllFieldsAfterTheFifthAreJoined) {
    for (const auto& [rest, status] :
         Cases{{"", ""}, {"|a", "a"}, {"||a||b", "|a||b"}, {"|a|b|", "a|b"}, {"|a|b||", "a|b|"}}) {
        EXPECT_EQ(
            parse<RetornoConsultarStatusOperacional>("5|1|m|0|s" + rest + '\n').statusOperacional,
            status);
    }
}

// The request has number 123. A reply numbered 45 puts its whole text in the message and leaves
// EEEEE at 0, and it needs at least three fields. A reply numbered 123 is split as usual, so an
// unreadable second field leaves just the number.
TEST(NumberQueryReply, TheReplyOfAnotherCallIsKeptWhole) {
    EnvioConsultarNumeroSessao request;
    request.numeroSessao = 123;
    for (const auto& [line, fields] : Cases{
             {"45|x|text", "45,0,000045|x|text,0,,"},
             {"45|x", "0,0,,0,,"},
             {"+45|1|text", "0,0,,0,,"},
             {"123|1|m|7|s", "123,1,m,7,s,"},
             {"123|x|text", "123,0,,0,,"},
         }) {
        EXPECT_EQ(commonFields(parse<RetornoConsultarNumeroSessao>(line + '\n', request)), fields);
    }
}

}  // namespace
