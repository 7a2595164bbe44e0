/*
 * Checks how a network configuration is rewritten on its way into a request.
 * setDadosConfiguracao() parses the XML, cleans certain addresses as get_ip() does and prints the
 * document anew, so the expected texts have tabs, double quotes and a fixed declaration whatever
 * the input looked like. get_ip() is also tested directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "messages/EnvioConfigurarInterfaceDeRede.h"

namespace {

using namespace Tavexlib::Transactions::Messages;

const std::string kDeclaration = "<?xml version=\"1.0\"?>\n";

std::string rewritten(const std::string& xml) {
    EnvioConfigurarInterfaceDeRede request;
    request.setDadosConfiguracao(xml);
    return request.getDadosConfiguracao();
}

// Each part is read as a signed number without a range check, so 999 stays and -01 becomes -1.
// Reading stops after the fourth part, and what follows is dropped.
TEST(Address, LeadingZerosAndTrailingTextAreDropped) {
    const std::pair<std::string, std::string> cases[] = {{"192.168.001.010", "192.168.1.10"},
                                                         {"999.099.-01.+00", "999.99.-1.0"},
                                                         {" 10. 0. 0. 1", "10.0.0.1"},
                                                         {"1.2.3.4.5", "1.2.3.4"},
                                                         {"1.2.3.004 5", "1.2.3.4"}};
    for (const auto& [text, address] : cases) {
        EXPECT_EQ(get_ip(text), address);
    }
}

// A part longer than three characters, or fewer than four parts, returns the text unchanged.
// Otherwise 192.168.1.1000 would turn into the valid but different 192.168.1.100.
TEST(Address, ItIsNeverCutIntoAnotherOrInvented) {
    for (const char* text : {"192.168.1.1000", "192.168.001.0010", "1920.168.1.1", "01.02.03",
                             "01.2.3.", "dhcp", ""}) {
        EXPECT_EQ(get_ip(text), text);
    }
}

// The five addresses may come in any order, but they must sit directly under a root named
// `config`. The second lanIP and the lanGW inside proxy therefore keep their zeros. The comment is
// dropped, while the byte 0xE9 and the escaped ampersand survive.
TEST(Configuration, OnlyTheFirstOfEachAddressInsideConfigIsRewritten) {
    EXPECT_EQ(
        rewritten("<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- note --><config id='01'>\r\n"
                  "  <lanDNS2>5.0.0.05</lanDNS2><lanDNS1>4.0.0.04</lanDNS1><lanGW>3.0.0.03</lanGW>"
                  "<lanMask>2.0.0.02</lanMask><lanIP>1.0.0.01</lanIP><lanIP>6.0.0.06</lanIP>"
                  "<proxy><lanGW>7.0.0.07</lanGW></proxy><SSID>caf\xE9 &amp;</SSID></config>"),
        kDeclaration +
            "<config id=\"01\">\n"
            "\t<lanDNS2>5.0.0.5</lanDNS2>\n"
            "\t<lanDNS1>4.0.0.4</lanDNS1>\n"
            "\t<lanGW>3.0.0.3</lanGW>\n"
            "\t<lanMask>2.0.0.2</lanMask>\n"
            "\t<lanIP>1.0.0.1</lanIP>\n"
            "\t<lanIP>6.0.0.06</lanIP>\n"
            "\t<proxy>\n\t\t<lanGW>7.0.0.07</lanGW>\n\t</proxy>\n"
            "\t<SSID>caf\xE9 &amp;</SSID>\n"
            "</config>\n");
    EXPECT_EQ(rewritten("<config><lanGW/></config>"),
              kDeclaration + "<config>\n\t<lanGW></lanGW>\n</config>\n");
    EXPECT_EQ(rewritten("<other><lanIP>1.0.0.01</lanIP></other>"),
              kDeclaration + "<other>\n\t<lanIP>1.0.0.01</lanIP>\n</other>\n");
}

// Text that can't be parsed is never passed on as it came, so its pipes can't split the request
// line.
TEST(Configuration, OneThatDoesNotParseLeavesTheFieldEmpty) {
    for (const char* xml : {"", "no | xml", "<config><lanIP>1.2.3.4</config>", "<a|b/>"}) {
        EXPECT_EQ(rewritten(xml), "") << xml;
    }
}

// The four spellings all mean a|<| and give the same output. References aren't expanded inside
// CDATA, so a section with a pipe has to become ordinary text; one without a pipe stays CDATA.
TEST(Configuration, APipeKeepsItsMeaningHoweverItWasWritten) {
    for (const std::string value :
         {"a|&lt;|", "a&#124;&lt;&#x7C;", "<![CDATA[a|<|]]>", "a<![CDATA[|<]]><![CDATA[|]]>"}) {
        EXPECT_EQ(rewritten("<senha>" + value + "</senha>"),
                  kDeclaration + "<senha>a&#x7c;&lt;&#x7c;</senha>\n");
    }
    EXPECT_EQ(rewritten("<a b='|'><![CDATA[<kept>]]></a>"),
              kDeclaration + "<a b=\"&#x7c;\"><![CDATA[<kept>]]></a>\n");
}

}  // namespace
