// Measures what the real DLL adds to an exchange with a device that answers at once.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ImportHook.h"
#include "libtavexlib.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double timeMs(auto work) {
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void require(bool condition, const char* otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

/// The least that any driver does for a command whose reply arrives whole.
void bareExchange(HANDLE port, const std::string& line) {
    constexpr DWORD kChunkBytes = 1'048'576;
    DWORD count = 0;
    PurgeComm(port, PURGE_RXCLEAR);
    WriteFile(port, line.data(), line.size(), &count, nullptr);
    FlushFileBuffers(port);
    const auto buffer = std::make_unique_for_overwrite<char[]>(kChunkBytes);
    do {
        require(ReadFile(port, buffer.get(), kChunkBytes, &count, nullptr) && count > 0,
                "no reply");
    } while (buffer[count - 1] != '\n');
}

int pauses = 0;
double msInWindows = 0;

void WINAPI countedSleep(DWORD ms) {
    ++pauses;
    msInWindows += timeMs([=] { Sleep(ms); });
}

template <auto& kFunction, class... Arguments>
BOOL WINAPI timed(Arguments... arguments) {
    BOOL result = FALSE;
    msInWindows += timeMs([&] { result = kFunction(arguments...); });
    return result;
}

template <auto& kFunction>
void timeImport(HMODULE dll, const char* name) {
    redirectImport<std::remove_reference_t<decltype(kFunction)>>(dll, name, timed<kFunction>);
}

void compareWithBareExchange() {
    // Wine, unlike Windows, lets us open the port beside the DLL, so the two can alternate.
    const HANDLE port = CreateFileW(LR"(\\.\COM33)", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    COMMTIMEOUTS timeouts{1, 1, 1, 1, 1};
    require(SetCommTimeouts(port, &timeouts), "cannot open the port");

    constexpr int kRounds = 1'000;
    const std::string sale(3'000, 'x');
    const std::string line = "2|000001|code|" + sale + '\n';
    std::vector<double> bare;
    std::vector<double> library;
    for (int round = 0; round < kRounds; ++round) {
        const char* reply = nullptr;
        bare.push_back(timeMs([&] { bareExchange(port, line); }));
        library.push_back(timeMs([&] { reply = EnviarDadosVenda(1, "code", sale.c_str()); }));
        require(std::strlen(reply) > sale.size(), "the sale failed");
    }
    CloseHandle(port);

    std::printf("A sale of 3 KB with a reply of 3 KB, medians of %d\n", kRounds);
    std::printf("  bare exchange     %.3f ms\n", median(bare));
    std::printf("  EnviarDadosVenda  %.3f ms, with %d pauses in all\n", median(library), pauses);
    std::printf("  ratio             %.2f\n", median(library) / median(bare));
}

void measureOwnWork(HMODULE dll) {
    timeImport<GetCommState>(dll, "GetCommState");
    timeImport<PurgeComm>(dll, "PurgeComm");
    timeImport<WriteFile>(dll, "WriteFile");
    timeImport<FlushFileBuffers>(dll, "FlushFileBuffers");
    timeImport<ReadFile>(dll, "ReadFile");

    constexpr int kRounds = 15;
    std::printf("ExtrairLogs, less its time in port calls and pauses, medians of %d\n", kRounds);
    for (const int kilobytes : {2, 20, 200, 2'000}) {
        const std::size_t bytes = kilobytes * 1'000U;
        std::vector<double> own;
        for (int round = 0; round < kRounds; ++round) {
            const char* reply = nullptr;
            msInWindows = 0;
            const double ms =
                timeMs([&] { reply = ExtrairLogs(1, std::to_string(bytes).c_str()); });
            own.push_back(ms - msInWindows);
            require(std::strlen(reply) > bytes, "the log is short");
        }
        std::printf("  %4d KB  %7.3f ms  %5.1f us per KB\n", kilobytes, median(own),
                    1'000 * median(own) / kilobytes);
    }
}

}  // namespace

int main() try {
    const HMODULE dll = GetModuleHandleW(L"libtavexlib.dll");
    redirectImport(dll, "Sleep", countedSleep);
    compareWithBareExchange();
    measureOwnWork(dll);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
