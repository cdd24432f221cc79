#include "morphology/engine.h"

namespace kv {

void StartEngine(Lexicon& lexicon, TextFile& file, Console& console, Pause& pause, TurnError& error,
                 std::string_view fileName, LexiconIndexes wanted) {
  InitClusterTables(lexicon.clusters);
  LoadDictionary(lexicon.dictionary, DictionaryCapacity, file, console, pause, fileName);
  if (wanted.byRafsi) {
    BuildRafsiLookup(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error);
  } else {
    CheckRafsiIndexRoom(lexicon.dictionary, RafsiIndexCapacity, error);
  }
  if (wanted.byGismu) BuildGismuIndex(lexicon.dictionary, lexicon.gismuIndex);
}

}  // namespace kv
