#include "morphology/engine.h"

namespace kv {

void StartEngine(Lexicon& lexicon, TextFile& file, Console& console, Pause& pause, TurnError& error,
                 std::string_view fileName) {
  InitClusterTables(lexicon.clusters);
  LoadDictionary(lexicon.dictionary, DictionaryCapacity, file, console, pause, fileName);
  BuildRafsiIndex(lexicon.dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error.ErrorFlag,
                  error.ErrorText);
}

}  // namespace kv
