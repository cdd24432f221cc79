// The two text utilities every part of the program compares texts with.
#pragma once

#include <string_view>

#include "base/short_string.h"

namespace kv {

// The text (its first 255 bytes) without its trailing run of bytes of code 32 or less.
Text255 TrimRight(std::string_view text);

// Letters a-z made capitals, everything else unchanged; keeps at most 80 bytes.
Text80 ToUpper(std::string_view text);

}  // namespace kv
