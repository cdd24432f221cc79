#include "morphology/engine.h"

#include <utility>

namespace kv {

namespace {

// The steps; the entries are tallied when a tally is asked for or the
// rafsi are to be counted without building the index.
std::optional<StartError> Start(Lexicon& lexicon, TextFile& file, std::string_view fileName,
                                LexiconIndexes wanted, DictionaryTally* asked) {
  InitClusterTables(lexicon.clusters);
  DictionaryTally own;
  DictionaryTally* tally = asked != nullptr ? asked : wanted.byRafsi ? nullptr : &own;
  if (auto message = tally != nullptr
                         ? LoadDictionary(lexicon.dictionary, DictionaryCapacity, file, fileName, *tally)
                         : LoadDictionary(lexicon.dictionary, DictionaryCapacity, file, fileName)) {
    return StartError{StartError::Kind::FileError, std::move(*message)};
  }
  TurnError error;
  if (wanted.byRafsi) {
    BuildRafsiLookup(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error);
  } else {
    // The rafsi were counted as the entries were read.
    CheckRafsiCountRoom(tally->Rafsi, RafsiIndexCapacity, error);
  }
  if (wanted.byGismu) BuildGismuIndex(lexicon.dictionary, lexicon.gismuIndex);
  if (error.ErrorFlag) return StartError{StartError::Kind::RafsiIndexFull, error.ErrorText.str()};
  return std::nullopt;
}

}  // namespace

std::optional<StartError> StartEngine(Lexicon& lexicon, TextFile& file, std::string_view fileName,
                                      LexiconIndexes wanted) {
  return Start(lexicon, file, fileName, wanted, nullptr);
}

std::optional<StartError> StartEngine(Lexicon& lexicon, TextFile& file, std::string_view fileName,
                                      LexiconIndexes wanted, DictionaryTally& tally) {
  return Start(lexicon, file, fileName, wanted, &tally);
}

}  // namespace kv
