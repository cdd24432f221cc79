// Reading RAFDATA.ENG into the dictionary.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/program_exit.h"
#include "lexicon/dictionary.h"
#include "platform/services.h"
#include "terminal/console.h"

namespace kv {

inline constexpr std::string_view DictionaryFileName = "RAFDATA.ENG";

// Reads the whole file, one entry per line.  A file error is reported on
// the console through CheckFileResult and ends the program (ProgramExit).
void LoadDictionary(Dictionary& dictionary, std::int16_t capacity, TextFile& file, Console& console,
                    Pause& pause, std::string_view fileName = DictionaryFileName);

}  // namespace kv
