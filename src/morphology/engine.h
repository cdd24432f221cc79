// What the word-form engine works on: the lexicon, read-only once start-up
// has built it, and the working records that every turn reuses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"
#include "lexicon/dictionary_checks.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/gismu_index.h"
#include "lexicon/rafsi_index.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"
#include "platform/services.h"

namespace kv {

// Each index is there when start-up was asked for it (see LexiconIndexes).
struct Lexicon {
  Dictionary dictionary;
  RafsiIndex rafsiIndex;
  GismuIndex gismuIndex;
  ClusterTables clusters;
};

// The indexes a caller reads: splitting a lujvo reads the rafsi index,
// forming lujvo from gismu the gismu index; the full-screen program never
// reads the second.
struct LexiconIndexes {
  bool byRafsi = true;
  bool byGismu = true;
};

struct WorkingRecords {
  TanruRecord Tanru;
  CandidateList Candidates;
  Text80 TypedWord;
  std::int16_t TypedWordScore = 0;
  std::int16_t LujvoFormedCount = 0;
  Text80 LetterPattern;
};

// Why start-up failed, in words every face can show.
struct StartError {
  enum class Kind {
    FileError,       // the dictionary could not be read (see LoadDictionary); the steps stopped there
    RafsiIndexFull,  // more rafsi than the rafsi index holds; every step ran
  } kind;
  std::string message;  // empty for a file whose end test failed
};

// The start-up steps in their order: the cluster tables, the dictionary
// from fileName, the rafsi index (a table by text where no rafsi repeats,
// see BuildRafsiLookup), the gismu index, each index only when wanted.
// Returns what failed, for the caller to report.  A dictionary with more
// rafsi than the rafsi index holds fails whether the index is built or
// not, so that every caller accepts the same files.
[[nodiscard]] std::optional<StartError> StartEngine(Lexicon& lexicon, TextFile& file,
                                                    std::string_view fileName = DictionaryFileName,
                                                    LexiconIndexes wanted = {});
// The same, with the dictionary's tally (see DictionaryTally) left in tally.
[[nodiscard]] std::optional<StartError> StartEngine(Lexicon& lexicon, TextFile& file,
                                                    std::string_view fileName, LexiconIndexes wanted,
                                                    DictionaryTally& tally);

}  // namespace kv
