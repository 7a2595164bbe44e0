// simulator PROGRAM.exe: runs a Windows program with a well-behaved device plugged in.
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SimulatedDevice.h"

namespace {

std::string replyTo(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line.substr(0, line.size() - 1));
    for (std::string field; std::getline(stream, field, '|');) {
        fields.push_back(field);
    }
    const std::string& command = fields.at(0);
    const std::string& number = fields.at(1);

    if (command == "4") {
        return number + "|08000|SAT em operacao||";
    }
    static std::map<int, std::string> sales;
    if (command == "2") {
        // The document stands in for the receipt, so the reply is as large as the request.
        return sales[std::stoi(number)] =
                   number + "|06000|0000|Emitido com sucesso|||" + fields.at(3);
    }
    if (command == "7") {
        const auto sale = sales.find(std::stoi(fields.at(3)));
        return sale != sales.end() ? sale->second : number + "|11003|Sessao nao existe||";
    }
    if (command == "11") {
        // The benchmark chooses the log's size through the activation code.
        return number + "|15000|Transferencia completa|||" +
               std::string(std::stoul(fields.at(2)), 'x');
    }
    return number + "|99999|Comando nao simulado||";
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        throw std::invalid_argument("usage: simulator PROGRAM.exe");
    }
    using namespace std::chrono_literals;
    SimulatedDevice device;
    WindowsProcess program({std::filesystem::absolute(argv[1])});
    while (true) {
        if (const auto line = device.readLine(100ms)) {
            device.write(replyTo(*line) + "\r\n");
        } else if (const auto code = program.exitCode(1ms)) {
            return *code;
        }
    }
} catch (const std::exception& error) {
    std::cerr << "simulator: " << error.what() << '\n';
    return 1;
}
