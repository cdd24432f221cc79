// The library surface opened on the shipped dictionary (data/RAFDATA.ENG):
// one engine for a whole test program, or a fresh one where a test sets
// its rules.
#pragma once

#include "words/words.h"

namespace kv::test {

inline words::Engine OpenShippedEngine() { return words::Engine::Open(KV_DATA_DIR "/RAFDATA.ENG").Value(); }

inline words::Engine& ShippedEngine() {
  static words::Engine engine = OpenShippedEngine();
  return engine;
}

}  // namespace kv::test
