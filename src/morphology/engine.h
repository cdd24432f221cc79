// What the word-form engine works on: the lexicon, read-only once start-up
// has built it, and the working records that every turn reuses.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"
#include "platform/console.h"
#include "platform/services.h"

namespace kv {

struct Lexicon {
  Dictionary dictionary;
  RafsiIndex rafsiIndex;
  ClusterTables clusters;
};

struct WorkingRecords {
  TanruRecord tanru;
  CandidateList candidates;
  Text80 TypedWord;
  std::int16_t TypedWordScore = 0;
  std::int16_t LujvoFormedCount = 0;
  Text80 LetterPattern;
};

// The three start-up steps in their order: the cluster tables, the
// dictionary from fileName, the rafsi index.  A file error is reported on
// the console and ends the program (ProgramExit); an overflowing index
// raises the error, which the caller reports.
void StartEngine(Lexicon& lexicon, TextFile& file, Console& console, Pause& pause, TurnError& error,
                 std::string_view fileName = DictionaryFileName);

}  // namespace kv
