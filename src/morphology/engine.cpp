#include "morphology/engine.h"

#include <utility>

namespace kv {

std::optional<StartError> StartEngine(Lexicon& lexicon, TextFile& file, std::string_view fileName,
                                      LexiconIndexes wanted) {
  InitClusterTables(lexicon.clusters);
  if (auto message = LoadDictionary(lexicon.dictionary, DictionaryCapacity, file, fileName)) {
    return StartError{StartError::Kind::FileError, std::move(*message)};
  }
  TurnError error;
  if (wanted.byRafsi) {
    BuildRafsiLookup(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error);
  } else {
    CheckRafsiIndexRoom(lexicon.dictionary, RafsiIndexCapacity, error);
  }
  if (wanted.byGismu) BuildGismuIndex(lexicon.dictionary, lexicon.gismuIndex);
  if (error.ErrorFlag) return StartError{StartError::Kind::RafsiIndexFull, error.ErrorText.str()};
  return std::nullopt;
}

}  // namespace kv
