#pragma once

#include <string>

// What the export unit has besides the exports, which are declared in libtavexlib.h.

/// Connects, unless an earlier start did. Returns whether the port was opened.
extern "C" bool TavexlibInit();

/// Disconnects. Always true.
extern "C" bool TavexlibDeInit();

/// The empty result: four zero bytes, in a new buffer as long as there is memory for one.
char* retornoInvalido() noexcept;

/// Replaces every "|" by its XML character reference.
void replacePipeXml(std::string& text);
