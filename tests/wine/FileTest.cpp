// What the built DLL says about itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace {

using Names = std::set<std::string>;

/// What the group in `pattern` matches, in each line of the DLL's headers and tables.
Names inHeaders(const char* pattern) {
    const std::unique_ptr<FILE, int (*)(FILE*)> dump(
        popen("LC_ALL=C i686-w64-mingw32-objdump -p '" TAVEXLIB_ROOT "/dist/libtavexlib.dll'", "r"),
        pclose);
    const std::regex expression(pattern);
    Names found;
    for (char line[256]; std::fgets(line, sizeof line, dump.get()) != nullptr;) {
        if (std::cmatch match; std::regex_search(line, match, expression)) {
            found.insert(match[1]);
        }
    }
    return found;
}

// The calling convention does not show in the file. The host checks it at every call.
TEST(DllFile, ItExportsExactlyTheSixteenUndecoratedNames) {
    EXPECT_EQ(inHeaders(R"(^\t\[ *\d+\] (\S+)\n)"),
              (Names{"AssociarAssinatura", "AtivarSAT", "AtualizarSoftwareSAT", "BloquearSAT",
                     "CancelarUltimaVenda", "ComunicarCertificadoICPBRASIL",
                     "ConfigurarInterfaceDeRede", "ConsultarNumeroSessao", "ConsultarSAT",
                     "ConsultarStatusOperacional", "DesbloquearSAT", "DispositivoConectado",
                     "EnviarDadosVenda", "ExtrairLogs", "TesteFimAFim", "TrocarCodigoDeAtivacao"}));
    EXPECT_EQ(inHeaders(R"(^\t\[ *(\d+)\] \+base)").size(), 16U)
        << "some are exported by ordinal alone";
}

TEST(DllFile, ItIsA32BitLibraryThatNeedsOnlyWindows) {
    EXPECT_EQ(inHeaders(R"(file format (\S+))"), Names{"pei-i386"});
    EXPECT_EQ(inHeaders(R"(DLL Name: (\S+))"),
              (Names{"ADVAPI32.dll", "KERNEL32.dll", "SETUPAPI.dll", "msvcrt.dll"}));
}

TEST(DllFile, ItIsSmallStrippedVersionedAndMarkedForAslrAndDep) {
    EXPECT_LE(std::filesystem::file_size(TAVEXLIB_ROOT "/dist/libtavexlib.dll"), 1'500'000U);
    EXPECT_EQ(inHeaders(R"(^\s+(symbols stripped|DYNAMIC_BASE|NX_COMPAT)\n)"),
              (Names{"symbols stripped", "DYNAMIC_BASE", "NX_COMPAT"}));
    EXPECT_EQ(inHeaders(R"(^010 +Entry: ID: (\w+))"), Names{"0x000010"}) << "the version resource";
}

}  // namespace
