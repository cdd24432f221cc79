// Reading RAFDATA.ENG into the dictionary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/dictionary.h"
#include "lexicon/dictionary_checks.h"
#include "platform/services.h"

namespace kv {

inline constexpr std::string_view DictionaryFileName = "RAFDATA.ENG";

// Reads the whole file, one entry per line, and stops at the first failure,
// which it returns as its message: a file error (see TakeFileError) or more
// lines than the table holds.  The message is empty when the file's end test
// failed, which has no words of its own.  A stop the file was asked for from
// outside ends the program there (ProgramExit).
[[nodiscard]] std::optional<std::string> LoadDictionary(Dictionary& dictionary, std::int16_t capacity,
                                                        TextFile& file,
                                                        std::string_view fileName = DictionaryFileName);
// The same, each entry tallied as it is filled (see DictionaryTally): the
// tally is of the whole dictionary when the load succeeds.
[[nodiscard]] std::optional<std::string> LoadDictionary(Dictionary& dictionary, std::int16_t capacity,
                                                        TextFile& file, std::string_view fileName,
                                                        DictionaryTally& tally);

}  // namespace kv
