// The commands' arguments, records and acceptance tests.
#include <string>

#include "Library.h"
#include "Replies.h"
#include "Tavex.h"
#include "Tavexlib.h"

namespace {

using fake::machine;
using namespace Tavexlib;
using Commands = Library;

// A pipe separates the fields on the line, so a text containing one would shift the fields behind
// it. Such a text and a null pointer are both refused with an empty result before a single system
// call is made.
TEST_F(Commands, ARefusedArgumentTouchesNeitherPortNorDeviceList) {
    machine.calls.clear();
    const char* const ok = "ok";
    for (const char* bad : {static_cast<const char*>(nullptr), "a|2|x|x"}) {
        for (char* result : {AtivarSAT(1, 1, bad, ok, 35),
                             AtivarSAT(1, 1, ok, bad, 35),
                             ComunicarCertificadoICPBRASIL(1, bad, ok),
                             ComunicarCertificadoICPBRASIL(1, ok, bad),
                             EnviarDadosVenda(1, bad, ok),
                             CancelarUltimaVenda(1, bad, ok, ok),
                             CancelarUltimaVenda(1, ok, bad, ok),
                             TesteFimAFim(1, bad, ok),
                             ConsultarStatusOperacional(1, bad),
                             ConsultarNumeroSessao(1, bad, 1),
                             ConfigurarInterfaceDeRede(1, bad, ok),
                             AssociarAssinatura(1, bad, ok, ok),
                             AssociarAssinatura(1, ok, bad, ok),
                             AssociarAssinatura(1, ok, ok, bad),
                             AtualizarSoftwareSAT(1, bad),
                             ExtrairLogs(1, bad),
                             BloquearSAT(1, bad),
                             DesbloquearSAT(1, bad),
                             TrocarCodigoDeAtivacao(1, bad, 1, ok, ok),
                             TrocarCodigoDeAtivacao(1, ok, 1, bad, ok),
                             TrocarCodigoDeAtivacao(1, ok, 1, ok, bad)}) {
            EXPECT_EQ(take(result), "");
        }
    }
    // The last text of these four commands is tried with null alone, since a pipe there doesn't
    // refuse the call. The remaining calls carry numbers outside the accepted range.
    for (char* result : {EnviarDadosVenda(1, ok, nullptr), CancelarUltimaVenda(1, ok, ok, nullptr),
                         TesteFimAFim(1, ok, nullptr), ConfigurarInterfaceDeRede(1, ok, nullptr),
                         AtivarSAT(1, 0, ok, ok, 35), AtivarSAT(1, 2, ok, ok, 35),
                         ConsultarNumeroSessao(1, ok, 0), ConsultarNumeroSessao(1, ok, -1)}) {
        EXPECT_EQ(take(result), "");
    }
    EXPECT_EQ(machine.heard, "");
    EXPECT_TRUE(machine.calls.empty());
}

// Empty is not the same as null: empty texts are sent as empty fields. The configuration doesn't
// parse, so its field goes out empty and the command is still sent. Session numbers are padded to
// six digits on the line.
TEST_F(Commands, EmptyTextsAndABrokenConfigurationGoOutAsEmptyFields) {
    EXPECT_EQ(take(CancelarUltimaVenda(1, "", "", "")), "000001|1|2|ok");
    EXPECT_EQ(take(ConfigurarInterfaceDeRede(2, "code", "<config>|")), "000002|1|2|ok");
    EXPECT_EQ(machine.heard, "3|000001|||\n8|000002|code|\n");
}

// Call 123 asks about call 45. A line under 45 is a stored reply and passes with return code 0,
// but needs a third field; a line under 123 must have a code other than 0. The echo is recognised
// although its 123 isn't padded and its 45 is, so the match can't rest on the exact text.
TEST_F(Commands, TheNumberQueryAsksForAReturnCodeOnlyUnderItsOwnNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"45|0|x\n", "000045|0|x"},
        {"123|11003|x\n", "000123|11003|x"},
        {"123|0|x\n", ""},
        {"45|0\n", ""},
        // Read as a reply, this echo would pass for the stored reply of call 7.
        {"7|123|code|045\n", ""}};
    for (const auto& [line, text] : cases) {
        fake::answerWith({{line}});
        EXPECT_EQ(take(ConsultarNumeroSessao(123, "code", 45)), text);
    }
}

// The reply comes 600,000 ms after the echo, which is within one blocking read of 1,048,577 ms. No
// Sleep call means that the whole wait was spent inside the port.
TEST_F(Commands, ASlowSaleIsWaitedForInThePortWithoutAPause) {
    fake::answerWith({{"2|000001|code|<CFe/>\n"}, {"1|6000|0|ok\n", 600'000}});
    EXPECT_EQ(take(EnviarDadosVenda(1, "code", "<CFe/>")), "000001|6000|0|ok");
    EXPECT_EQ(machine.calls["Sleep"], 0);
}

TEST_F(Commands, AReplyThatIsOversizedOrCutOffGivesTheEmptyResult) {
    // Four million bytes pass the channel's size limit before the line feed is reached.
    fake::answerWith({{"1|1|m|0|s|" + std::string(4'000'000, 'x') + '\n'}});
    EXPECT_EQ(take(ExtrairLogs(1, "code")), "");

    fake::answerWith({{"2|000002|code|<CFe/>\n2|6000|0|hal"}, {"f\n", 10}});
    machine.calls.clear();
    // Unplugs the device at a ReadFile, so the final "f" and line feed never complete the reply.
    // Half a `mensagem` must not reach the caller as a result. The counts were cleared just
    // before, so they cover this exchange alone.
    machine.beforeCall = [](const std::string& function) {
        if (function == "ReadFile" && machine.calls[function] == 1) {
            fake::unplug();
        }
    };
    EXPECT_EQ(take(EnviarDadosVenda(2, "code", "<CFe/>")), "");
}

// Works in place and also handles a pipe at the start and two in a row. An XML parser turns the
// reference back into a pipe, while the request line sees no extra separator.
TEST(ReplacePipeXml, EveryPipeBecomesACharacterReference) {
    std::string text = "|a||b";
    replacePipeXml(text);
    EXPECT_EQ(text, "&#x7c;a&#x7c;&#x7c;b");
}

class Records : public fake::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.connect()); }

    /// Checks a record's `own` fields after an accepted reply, and again after a refused one.
    template <class Request, class Reply>
    void expectRecord(bool (Tavex::*command)(const Request&, Reply&, std::string&), auto own,
                      const std::string& accepted, const std::string& refused) {
        // The fields all differ, so a value stored in the wrong place shows up. Session 0 matches
        // the new request's default number, which is why the first command is accepted.
        fake::answerWith({{"0|1|2|3|4|e|f|g|h|i|j|k|l\n"}});
        Request request;
        Reply record;
        if constexpr (requires { record.CCCC; }) {
            // A marker that shows whether the command writes CCCC at all; records without that
            // field skip the step.
            record.CCCC = 77;
        }
        std::string response;
        EXPECT_TRUE((device.*command)(request, record, response));
        EXPECT_EQ(commonFields(record) + own(record), accepted);

        // The same reply now carries the wrong session number. The record still holds the first
        // reply's values, so what remains afterwards shows which fields a refusal resets.
        request.numeroSessao = 9;
        EXPECT_FALSE((device.*command)(request, record, response));
        EXPECT_EQ(commonFields(record) + own(record), refused);
    }

    Tavex device;
};

// In the sale layout the 2 goes to CCCC and the common fields continue with 3, 4 and e. The texts
// take f to k, and the surplus l is ignored. After the refusal CCCC still holds the 2 of the
// earlier reply, while numbers become 0 and texts empty.
TEST_F(Records, ASaleFillsTwelveFieldsAndResetsAllButCCCC) {
    const auto own = [](const sale_retorno_t& r) {
        return listed(r.CCCC, r.arquivoCFeBase64, r.timeStamp, r.chaveConsulta, r.valorTotalCFe,
                      r.CPFCNPJValue, r.assinaturaQRCODE);
    };
    expectRecord(&Tavex::enviarDadosVenda, own, "0,1,3,4,e,2,f,g,h,i,j,k,", "0,0,,0,,2,,,,,,,");
    expectRecord(&Tavex::cancelarUltimaVenda, own, "0,1,3,4,e,2,f,g,h,i,j,k,", "0,0,,0,,2,,,,,,,");
}

TEST_F(Records, TheOtherCommandsFillAndResetTheirOwnFields) {
    // Here a refusal resets just the common fields; the command's own four texts keep e to h from
    // the earlier reply.
    expectRecord(
        &Tavex::testeFimAFim,
        [](auto& r) {
            return listed(r.arquivoCFeBase64, r.timeStamp, r.numDocFiscal, r.chaveConsulta);
        },
        "0,1,2,3,4,e,f,g,h,", "0,0,,0,,e,f,g,h,");
    // The status is the whole rest of the line, pipes included, and a refusal empties it.
    expectRecord(
        &Tavex::consultarStatusOperacional, [](auto& r) { return r.statusOperacional; },
        "0,1,2,3,4,e|f|g|h|i|j|k|l", "0,0,,0,,");
    expectRecord(
        &Tavex::extrairLogs, [](auto& r) { return r.arquivoLogs; }, "0,1,2,3,4,e", "0,0,,0,,");
    // This command's reply has no CCCC, so the marker 77 survives both the accepted and the
    // refused reply, and the 2 lands in the common fields.
    expectRecord(
        &Tavex::associarAssinatura, [](auto& r) { return listed(r.CCCC); }, "0,1,2,3,4,77,",
        "0,0,,0,,77,");
}

// The scripted reply keeps number 5, so the request numbered 6 refuses it, and the CSR from the
// first activation must not linger in the record.
TEST_F(Records, AnActivationFillsAndResetsTheCsr) {
    fake::answerWith({{"5|1|m|0|s|csr\n"}});
    ativar_sat_retorno_t record;
    std::string response;
    EXPECT_TRUE(device.ativarSAT({5, 2, "code", "cnpj", 35}, record, response));
    EXPECT_EQ(record.CSR, "csr");
    EXPECT_FALSE(device.ativarSAT({6, 2, "code", "cnpj", 35}, record, response));
    EXPECT_EQ(record.CSR, "");
}

}  // namespace
