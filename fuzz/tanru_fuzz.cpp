// Forming the lujvo of a tanru from arbitrary words, both ways the programs
// do it: the machine-generate mode's (keywords only, GenerateLujvo) and
// korvantelix-cli make's, through the library surface (keywords or gismu,
// Engine::Make, opened with the gismu index as the CLI opens it).  The
// input is either texts separated by '+', or, after a leading '#', pairs of
// bytes that pick entries of the real dictionary, their keywords or, with
// the pair's top bit, their gismu, so that real tanru of any length are
// reached as well as words it does not know.  A lujvo formed must split
// back into rafsi of its own gismu; where the mode forms lujvo, the surface
// forms the same, and a tanru the surface forms is ranked best first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "fuzz_support.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "support/memory_text_file.h"
#include "words/words.h"

namespace {

// A lujvo the rules formed splits back into one rafsi of each of its
// gismu, in order.  (Not always into its keywords: the five BROD- gismu
// share their four-letter form, which the index gives to the first.)
void ReadsBack(const kv::Lexicon& lexicon, const kv::Text30& word, const kv::TanruRecord& formedFrom) {
  using kv::fuzz::Require;
  kv::WorkingRecords work;
  kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
  work.TypedWord = word.view();
  kv::TurnError error;
  kv::TranslateLujvo(lexicon, work, error);
  Require(!error.ErrorFlag, "a formed lujvo splits without an error");
  Require(work.Tanru.Count == formedFrom.Count, "a formed lujvo splits into as many rafsi as it has gismu");
  for (int i = 1; i <= formedFrom.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    bool ofThisGismu = false;
    for (int slot = 1; slot <= kv::RafsiSlotCount; ++slot) {
      const kv::Text5& rafsi = formedFrom.Components[k].Rafsi[static_cast<std::size_t>(slot)];
      ofThisGismu = ofThisGismu || (!rafsi.empty() && rafsi == work.Tanru.Components[k].Rafsi[1]);
    }
    Require(ofThisGismu, "a formed lujvo splits back into rafsi of its own gismu");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::fuzz::ByteReader in(data, size);
  std::vector<std::string> texts;
  if (size > 0 && data[0] == '#') {
    in.Byte();
    while (!in.Empty() && texts.size() < 8) {
      const auto pick = static_cast<std::uint16_t>(in.Int16());
      const kv::GismuEntry& entry =
          lexicon.dictionary.Entry(1 + (pick & 0x7FFF) % lexicon.dictionary.Count());
      texts.emplace_back((pick & 0x8000) != 0 ? entry.Gismu.view() : entry.Keyword.view());
    }
  } else {
    while (!in.Empty() && texts.size() < 10) texts.emplace_back(in.Until('+'));
  }
  const std::vector<std::string_view> keywords(texts.begin(), texts.end());

  kv::WorkingRecords work;
  const kv::TanruRecord& tanru = work.Tanru;
  const kv::CandidateList& candidates = work.Candidates;
  const std::int16_t& lujvoFormedCount = work.LujvoFormedCount;
  kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
  kv::TurnError error;
  kv::TakeKeywords(keywords, work.Tanru, error);
  kv::GenerateLujvo(lexicon, work, error);
  Require(error.ErrorFlag == !error.ErrorText.empty(), "an error comes with its text, and only an error");
  Require(tanru.Count <= kv::MaxTanruComponents, "at most six components");
  Require(candidates.Count >= 0 && candidates.Count <= kv::MaxCandidates, "at most 32 lujvo kept");
  Require(lujvoFormedCount < 0 || candidates.Count <= lujvoFormedCount, "no more kept than formed");
  for (int i = 1; i <= candidates.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Require(!candidates.Words[k].empty(), "every kept lujvo has letters");
    Require(i == 1 || candidates.Scores[k - 1] >= candidates.Scores[k], "best first");
    // The best and the last kept are read back; all 32 would slow the run tenfold.
    if (i == 1 || i == candidates.Count) ReadsBack(lexicon, candidates.Words[k], tanru);
  }

  kv::MemoryTextFile file(kv::fuzz::RealDictionaryBytes());
  kv::words::Result<kv::words::Engine> opened =
      kv::words::Engine::Open(file, "RAFDATA.ENG", {.split = false, .make = true});
  Require(opened.Ok(), "the surface opens the real dictionary");
  const kv::words::Result<kv::words::Ranking> made = opened.Value().Make(keywords);
  // The surface takes the words without the blanks around them, and refuses
  // one longer than a keyword rather than cut it.
  bool asTheModeTakesThem = true;
  for (const std::string_view word : keywords) {
    asTheModeTakesThem =
        asTheModeTakesThem && word.size() <= kv::Text20::Capacity && word == kv::TrimBlanks(word);
  }
  if (!error.ErrorFlag && asTheModeTakesThem) {
    Require(made.Ok(), "the surface forms the lujvo of a tanru of keywords the mode forms");
    const kv::words::Ranking& ranking = made.Value();
    Require(ranking.formed == static_cast<std::uint64_t>(lujvoFormedCount),
            "the surface counts as many lujvo as the mode");
    Require(ranking.lujvo.size() == static_cast<std::size_t>(candidates.Count), "the surface lists as many");
    for (int i = 1; i <= candidates.Count; ++i) {
      const kv::words::Lujvo& l = ranking.lujvo[static_cast<std::size_t>(i - 1)];
      Require(l.word == candidates.Words[static_cast<std::size_t>(i)].view() &&
                  l.score == candidates.Scores[static_cast<std::size_t>(i)],
              "the surface lists the mode's lujvo in the mode's order");
    }
  }
  if (made) {
    const kv::words::Ranking& ranking = made.Value();
    Require(ranking.lujvo.size() <= kv::MaxCandidates, "at most 32 lujvo listed");
    for (std::size_t j = 1; j < ranking.lujvo.size(); ++j) {
      Require(ranking.lujvo[j - 1].score >= ranking.lujvo[j].score, "the surface lists best first");
    }
    for (const kv::words::Lujvo& l : ranking.lujvo) {
      Require(l.parts.size() == ranking.tanru.size(), "each listed lujvo has a rafsi for each word");
    }
  } else {
    Require(!made.Failure().message.empty(), "a refusal says why");
  }
  return 0;
}
