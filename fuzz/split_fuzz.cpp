// The split of an arbitrary typed word against the real dictionary, as the
// translate-lujvo mode runs it (TranslateLujvo on the word as typed;
// `korvantelix-cli split`, which reads it through the library surface, is
// the cli target's).  A word it accepts must be one that the rules rebuild,
// made of one to six rafsi of known gismu (a gismu typed alone is one).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::WorkingRecords work;
  kv::TanruRecord& tanru = work.Tanru;
  kv::ClearTanru(tanru, work.Candidates, kv::MaxTanruComponents);
  work.TypedWord = std::string_view(reinterpret_cast<const char*>(data), size);
  kv::TurnError error;
  kv::TranslateLujvo(lexicon, work, error);
  Require(error.ErrorFlag == !error.ErrorText.empty(), "an error comes with its text, and only an error");
  if (error.ErrorFlag) return 0;
  Require(tanru.Count >= 1 && tanru.Count <= kv::MaxRafsiInTypedLujvo, "one to six rafsi");
  Require(work.TypedWordScore > 0, "an accepted word is one the rules rebuild");
  for (int i = 1; i <= tanru.Count; ++i) {
    const kv::TanruComponent& c = tanru.Components[i];
    Require(!c.Rafsi[1].empty() && !c.Gismu.empty(), "every rafsi is found with its gismu");
  }
  return 0;
}
