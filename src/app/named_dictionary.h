// A dictionary the user named, tried before the terminal is touched.
#pragma once

#include <optional>
#include <string>

#include "lexicon/dictionary_location.h"
#include "platform/services.h"

namespace kv {

// For a dictionary named by --dict or $KORVANTELIX_DICT: the file error met
// in opening and reading it through ("File error 2. File not found"), or
// nothing when it reads.  A dictionary of the default lookup is not tried:
// its failure is shown on the program's own screen.
[[nodiscard]] std::optional<std::string> NamedDictionaryProblem(const DictionaryLocation& location,
                                                                TextFile& file);

}  // namespace kv
