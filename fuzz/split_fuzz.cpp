// The split of an arbitrary typed word against the real dictionary, as the
// translate-lujvo mode and `korvantelix-cli split` run it.  A word it
// accepts must be one that the rules rebuild, made of one to six rafsi of
// known gismu (a gismu typed alone is one).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const kv::fuzz::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::TanruRecord tanru;
  kv::CandidateList candidates;
  kv::ClearTanru(tanru, candidates, kv::MaxTanruComponents);
  kv::Text80 typedWord(std::string_view(reinterpret_cast<const char*>(data), size));
  kv::Text80 letterPattern;
  std::int16_t typedWordScore = 0;
  std::int16_t lujvoFormedCount = 0;
  bool errorFlag = false;
  kv::Text80 errorText;
  kv::TranslateLujvo(lexicon.tables, lexicon.dictionary, lexicon.index, typedWord, letterPattern, tanru,
                     candidates, typedWordScore, lujvoFormedCount, errorFlag, errorText);
  Require(errorFlag == !errorText.empty(), "an error comes with its text, and only an error");
  if (errorFlag) return 0;
  Require(tanru.Count >= 1 && tanru.Count <= kv::MaxRafsiInTypedLujvo, "one to six rafsi");
  Require(typedWordScore > 0, "an accepted word is one the rules rebuild");
  for (int i = 1; i <= tanru.Count; ++i) {
    const kv::TanruComponent& c = tanru.Components[static_cast<std::size_t>(i)];
    Require(!c.Rafsi[1].empty() && !c.Gismu.empty(), "every rafsi is found with its gismu");
  }
  return 0;
}
