// The shipped dictionary of the gismu alone (data/gismu/RAFDATA.ENG) as
// start-up leaves it, read once for a whole test program.
#pragma once

#include "morphology/engine.h"

namespace kv::test {

struct StartedLexicon {
  Lexicon lexicon;
  bool startFailed = false;  // the rafsi index overflowed
};

const StartedLexicon& ShippedLexicon();

}  // namespace kv::test
