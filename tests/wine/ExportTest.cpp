#include "Dll.h"

namespace {

TEST_F(Dll, EveryCommandIsExactOnTheWire) {
    const struct {
        std::string call;
        std::string heard;
        std::string reply;
        std::string returned;
    } commands[] = {
        {call("AtivarSAT", 100, 1, "code", "11222333000181", 33),
         "0|000100|1|code|11222333000181|33", "100|04000|Ativado||", "000100|04000|Ativado||"},
        {call("ComunicarCertificadoICPBRASIL", 101, "code", "BEGIN\r\nMIIB\nEND"),
         "1|000101|code|BEGIN\rMIIBEND", "101|05000|Aceito|1|aviso", "000101|05000|Aceito|1|aviso"},
        {call("EnviarDadosVenda", 102, "code", "<CFe>\n\tp\xC3\xA3o|caf\xE9|</CFe>"),
         "2|000102|code|<CFe>\tp\xC3\xA3o-caf\xE9-</CFe>",
         "102|06000|0000|N\xC3\xA3o \xFF|||UENG|20260101|CFe35|9.90||QR",
         "000102|06000|0000|N\xC3\xA3o \xFF|||UENG|20260101|CFe35|9.90||QR"},
        {call("CancelarUltimaVenda", 103, "code", "CFe35", "<CFeCanc>a|b</CFeCanc>"),
         "3|000103|code|CFe35|<CFeCanc>a-b</CFeCanc>", "103|07000|0000|Cancelado",
         "000103|07000|0000|Cancelado"},
        {call("ConsultarSAT", 1'234'567), "4|1234567", "01234567|08000|Em operacao",
         "1234567|08000|Em operacao"},
        {call("TesteFimAFim", 105, "code", "<CFe>a|b</CFe>"), "5|000105|code|<CFe>a-b</CFe>",
         "105|09000|Emitido|||UENG|20260101|1|CFe35",
         "000105|09000|Emitido|||UENG|20260101|1|CFe35"},
        {call("ConsultarStatusOperacional", 106, "code"), "6|000106|code",
         "106|10000|Resposta|||900|DHCP||", "000106|10000|Resposta|||900|DHCP||"},
        {call("ConsultarNumeroSessao", 107, "code", 45), "7|000107|code|45",
         "45|06000|0000|Emitido", "000045|06000|0000|Emitido"},
        {call("ConfigurarInterfaceDeRede", 108, "code",
              "<config><lanIP>192.168.001.010</lanIP><lanMask> 255. "
              "255.+08.000/24</lanMask><lanGW>192.168.1.1000</lanGW>"
              "<lanDNS1>01.2.3</lanDNS1><senha><![CDATA[a|b]]></senha></config>"),
         "8|000108|code|<?xml "
         "version=\"1.0\"?><config>\t<lanIP>192.168.1.10</lanIP>\t<lanMask>255.255.8.0</lanMask>"
         "\t<lanGW>192.168.1.1000</lanGW>\t<lanDNS1>01.2.3</lanDNS1>\t<senha>a&#x7c;b</senha></"
         "config>",
         "108|12000|Configurada", "000108|12000|Configurada"},
        {call("AssociarAssinatura", 109, "code", "cnpjs", "signature"),
         "9|000109|code|cnpjs|signature", "109|13000|Registrada", "000109|13000|Registrada"},
        {call("AtualizarSoftwareSAT", 110, "code"), "10|000110|code", "110|14000|Atualizado",
         "000110|14000|Atualizado"},
        {call("ExtrairLogs", 111, "code"), "11|000111|code", "111|15000|Completa|||TE9H",
         "000111|15000|Completa|||TE9H"},
        {call("BloquearSAT", 112, ""), "12|000112|", "112|16001|Codigo invalido",
         "000112|16001|Codigo invalido"},
        {call("DesbloquearSAT", 0, "code"), "13|000000|code", "0|17000|Desbloqueado",
         "000000|17000|Desbloqueado"},
        {call("TrocarCodigoDeAtivacao", 114, "code", -2, "new", "again"),
         "14|000114|code|-2|new|again", "114|18000|Alterado", "000114|18000|Alterado"},
    };
    loadWithDevice();
    for (const auto& command : commands) {
        for (const bool echo : {false, true}) {
            SCOPED_TRACE(command.heard + (echo ? ", echoed" : ""));
            start(command.call);
            ASSERT_EQ(device->readLine(), command.heard + '\n');
            if (echo) {
                answer({command.heard + "\r\n", command.reply + "\r\n"});
            } else {
                device->write(command.reply + '\n');
            }
            ASSERT_EQ(result(), command.returned);
        }
    }
}

TEST_F(Dll, ALogOfTwoMillionBytesComesBackWhole) {
    std::string reply = "000001|15000|Completa|||";
    for (int entry = 0; reply.size() < 2'000'000; ++entry) {
        reply += std::to_string(entry) + ' ';
    }
    reply.resize(2'000'000);

    loadWithDevice();
    start(call("ExtrairLogs", 1, "code"));
    ASSERT_EQ(device->readLine(), "11|000001|code\n");
    device->write(reply + "\r\n");
    const std::string returned = result();
    EXPECT_TRUE(returned == reply) << returned.size() << " bytes came back";
}

TEST_F(Dll, BadInputGivesTheEmptyResultAndLeavesTheLinkUsable) {
    loadWithDevice();
    EXPECT_EQ(resultOf(call("EnviarDadosVenda", 1, "code", nullptr)), "");
    EXPECT_EQ(resultOf(call("TrocarCodigoDeAtivacao", 1, "a|2|x|x", 1, "new", "new")), "");

    for (const std::string reply : {"\xFE\x01 garbled", "99999999999|1|ok", "2|99999999999|ok"}) {
        start(call("ConfigurarInterfaceDeRede", 2, "code", "<config"));
        ASSERT_EQ(device->readLine(), "8|000002|code|\n");
        device->write(reply + '\n');
        EXPECT_EQ(result(), "");
    }
    expectRoundTrip();
}

}  // namespace
