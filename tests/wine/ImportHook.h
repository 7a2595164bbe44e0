#pragma once

#include <windows.h>

#include <cstddef>
#include <stdexcept>
#include <string>

/// Sends the calls that `module` makes to the imported function `name` to `replacement` instead.
/// That is how a Windows program here reaches under the real DLL, which has no hooks of its own.
template <class Function>
void redirectImport(HMODULE module, const std::string& name, Function* replacement) {
    char* const base = reinterpret_cast<char*>(module);
    const auto* start = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const auto& headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + start->e_lfanew)->OptionalHeader;
    const auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        base + headers.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    for (; library->Name != 0; ++library) {
        const auto* entry = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk);
        auto* slot = reinterpret_cast<Function**>(base + library->FirstThunk);
        for (; *entry != 0; ++entry, ++slot) {
            if (name == base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)) {
                DWORD protection = 0;
                VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
                *slot = replacement;
                return;
            }
        }
    }
    throw std::runtime_error("the DLL does not import " + name);
}
