// Forming the lujvo of a tanru from arbitrary keywords, as the
// machine-generate mode and `korvantelix-cli make` run it.  The input is
// either texts separated by '+', or, after a leading '#', pairs of bytes
// that pick entries of the real dictionary, so that real tanru of any
// length are reached as well as words it does not know.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::fuzz::ByteReader in(data, size);
  std::vector<std::string> texts;
  if (size > 0 && data[0] == '#') {
    in.Byte();
    while (!in.Empty() && texts.size() < 8) {
      const auto pick = static_cast<std::uint16_t>(in.Int16());
      const int entry = 1 + pick % lexicon.dictionary.Count();
      texts.emplace_back(lexicon.dictionary.Entry(entry).Keyword.view());
    }
  } else {
    while (!in.Empty() && texts.size() < 10) texts.emplace_back(in.Until('+'));
  }
  const std::vector<std::string_view> keywords(texts.begin(), texts.end());

  kv::WorkingRecords work;
  const kv::TanruRecord& tanru = work.tanru;
  const kv::CandidateList& candidates = work.candidates;
  const std::int16_t& lujvoFormedCount = work.LujvoFormedCount;
  kv::ClearTanru(work.tanru, work.candidates, kv::MaxTanruComponents);
  kv::TurnError error;
  kv::TakeKeywords(keywords, work.tanru, error.ErrorFlag, error.ErrorText);
  kv::GenerateLujvo(lexicon, work, error);
  Require(error.ErrorFlag == !error.ErrorText.empty(), "an error comes with its text, and only an error");
  Require(tanru.Count <= kv::MaxTanruComponents, "at most six components");
  Require(candidates.Count >= 0 && candidates.Count <= kv::MaxCandidates, "at most 32 lujvo kept");
  Require(lujvoFormedCount < 0 || candidates.Count <= lujvoFormedCount, "no more kept than formed");
  for (int i = 1; i <= candidates.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Require(!candidates.Words[k].empty(), "every kept lujvo has letters");
    Require(i == 1 || candidates.Scores[k - 1] >= candidates.Scores[k], "best first");
  }
  return 0;
}
