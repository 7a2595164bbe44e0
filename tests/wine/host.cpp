// A 32-bit host for the DLL that does as it is told, one line in and one line out:
//
//   load, unload            loads or frees libtavexlib.dll
//   connected               calls DispositivoConectado
//   call NAME ARGUMENT...   calls a command and prints the text that it returned
//   thread NAME ARGUMENT... starts that call on another thread
//   slots                   counts the thread-local storage slots that are free
//   ration BYTES            refuses the DLL every block of memory that is larger
//
// An argument is a number, "null", or "x" and a text in hexadecimal. The program exits when its
// input ends. It does not use the library's header, so it sees the DLL as any other language would.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ImportHook.h"

namespace {

constexpr std::size_t kMostArguments = 5;
using Words = std::array<std::intptr_t, kMostArguments>;

HMODULE library = nullptr;
std::size_t largestBlock = 0;

void* rationedMalloc(std::size_t size) {
    return size <= largestBlock ? std::malloc(size) : nullptr;
}

void* rationedCalloc(std::size_t count, std::size_t size) {
    return count * size <= largestBlock ? std::calloc(count, size) : nullptr;
}

/// Calls an export, and insists that it leaves its arguments on the stack, as cdecl has it. That
/// convention is also why a function does not mind being given more of them than it takes.
std::intptr_t invoke(const std::string& name, const Words& words) {
    auto result = reinterpret_cast<std::intptr_t>(GetProcAddress(library, name.c_str()));
    if (result == 0) {
        throw std::runtime_error("no export named " + name);
    }
    const std::intptr_t* arguments = words.data();
    std::intptr_t leftOnStack = 0;
    asm volatile(
        "mov %%esp, %%esi\n"
        "push 16(%%ecx); push 12(%%ecx); push 8(%%ecx); push 4(%%ecx); push (%%ecx)\n"
        "call *%%eax\n"
        "xchg %%esp, %%esi\n"
        "mov %%esp, %%edx; sub %%esi, %%edx"
        : "+a"(result), "+c"(arguments), "=d"(leftOnStack)
        :
        : "esi", "cc", "memory");
    if (leftOnStack != sizeof words) {
        throw std::runtime_error(name + " is not cdecl");
    }
    return result;
}

std::string call(const std::string& order) {
    std::istringstream tokens(order);
    std::string name;
    tokens >> name;
    Words words{};
    std::array<std::string, kMostArguments> texts;
    std::string token;
    for (std::size_t index = 0; tokens >> token; ++index) {
        if (token.front() == 'x') {
            for (std::size_t digit = 1; digit < token.size(); digit += 2) {
                texts.at(index) +=
                    static_cast<char>(std::stoi(token.substr(digit, 2), nullptr, 16));
            }
            words.at(index) = reinterpret_cast<std::intptr_t>(texts.at(index).c_str());
        } else if (token != "null") {
            words.at(index) = std::stoi(token);
        }
    }
    return reinterpret_cast<const char*>(invoke(name, words));
}

std::size_t freeSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot = 0; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) {
        slots.push_back(slot);
    }
    std::for_each(slots.begin(), slots.end(), TlsFree);
    return slots.size();
}

std::string obey(const std::string& verb, const std::string& rest) {
    if (verb == "load") {
        library = LoadLibraryW(L"libtavexlib.dll");
        return library != nullptr ? "ok" : "failed";
    }
    if (verb == "unload") {
        return FreeLibrary(library) ? "ok" : "failed";
    }
    if (verb == "connected") {
        return std::to_string(invoke("DispositivoConectado", {}) & 0xFF);
    }
    if (verb == "slots") {
        return std::to_string(freeSlots());
    }
    if (verb == "ration") {
        largestBlock = std::stoul(rest);
        redirectImport(library, "malloc", rationedMalloc);
        redirectImport(library, "calloc", rationedCalloc);
        return "ok";
    }
    if (verb == "thread") {
        std::thread(call, rest).detach();
        return "ok";
    }
    return call(rest);
}

}  // namespace

int main() {
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    for (std::string verb, rest; std::cin >> verb && std::getline(std::cin, rest);) {
        std::cout << obey(verb, rest) << std::endl;
    }
}
