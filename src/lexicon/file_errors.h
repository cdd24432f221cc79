// The words for a failed file operation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/short_string.h"
#include "platform/services.h"

namespace kv {

// The program's own words for a file result code; "Unknown error" when unlisted.
Text80 FileErrorMessage(std::int16_t code);

// Takes the file's pending result: nothing for zero, else the line that
// reports it, "File error <code>. <message>".
[[nodiscard]] std::optional<std::string> TakeFileError(TextFile& file);

}  // namespace kv
