#include "messages/EnvioConfigurarInterfaceDeRede.h"

#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <exception>
#include <new>
#include <vector>

namespace Tavexlib::Transactions::Messages {

struct xml_string_writer : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        result.append(static_cast<const char*>(data), size);
    }

    std::string result;
};

namespace {

constexpr std::array kAddressElements{"lanIP", "lanMask", "lanGW", "lanDNS1", "lanDNS2"};

/// pugixml reports exhausted memory by its results. Going on would send a document that lacks a
/// value.
void require(bool allocated) {
    if (!allocated) {
        throw std::bad_alloc();
    }
}

void normaliseAddresses(pugi::xml_node config) {
    for (const char* name : kAddressElements) {
        if (const pugi::xml_node element = config.child(name)) {
            require(element.text().set(get_ip(element.text().get()).c_str()));
        }
    }
}

/// A character reference means nothing inside CDATA, so a section that holds a "|" has to become
/// ordinary text before that can be escaped.
void unwrapCdataWithPipes(pugi::xml_document& document) {
    struct : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_cdata && MessagesUtil::holdsSeparator(node.value())) {
                sections.push_back(node);
            }
            return true;
        }
        std::vector<pugi::xml_node> sections;
    } finder;
    document.traverse(finder);

    for (const pugi::xml_node& section : finder.sections) {
        pugi::xml_node parent = section.parent();
        require(parent.insert_child_before(pugi::node_pcdata, section).set_value(section.value()));
        parent.remove_child(section);
    }
}

}  // namespace

std::string get_ip(const std::string& ip) {
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    char next = '\0';
    // A digit after the scan would make this another address: 192.168.1.1000 is not 192.168.1.100.
    if (std::sscanf(ip.c_str(), "%03d.%03d.%03d.%03d%c", &a, &b, &c, &d, &next) < 4 ||
        MessagesUtil::isDigit(next)) {
        return ip;
    }
    using std::to_string;
    return to_string(a) + '.' + to_string(b) + '.' + to_string(c) + '.' + to_string(d);
}

std::string EnvioConfigurarInterfaceDeRede::pullMessageToSend() {
    return requestLine(*this);
}

void EnvioConfigurarInterfaceDeRede::setDadosConfiguracao(const std::string& xml) {
    try {
        pugi::xml_document document;
        if (!document.load_string(xml.c_str(), pugi::parse_default)) {
            return;
        }
        normaliseAddresses(document.child("config"));
        unwrapCdataWithPipes(document);

        xml_string_writer writer;
        document.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);
        dadosConfiguracao = MessagesUtil::escapePipesForXml(writer.result);
    } catch (const std::exception&) {
        // As with a text that does not parse, the device is left to refuse the request.
    }
}

}  // namespace Tavexlib::Transactions::Messages
