// The shipped dictionary as start-up leaves it, read once for a whole
// benchmark program.
#pragma once

#include <stdexcept>

#include "morphology/engine.h"
#include "platform/text_file.h"

namespace kv::bench {

inline const Lexicon& ShippedLexicon() {
  static const Lexicon lexicon = [] {
    Lexicon l;
    DiskTextFile file;
    if (const auto failed = StartEngine(l, file, KV_DATA_DIR "/RAFDATA.ENG")) {
      throw std::runtime_error(failed->message);
    }
    return l;
  }();
  return lexicon;
}

}  // namespace kv::bench
