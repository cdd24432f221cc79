// What the library surface's calls cost on the shipped dictionary, an engine
// reused as the CLI reuses it: make of 6, 12 and 20 words (the best lujvo
// and the list of 32, whole or as texts only), the small-tanru method beside
// FormAllLujvo on the same six parts, split of a lujvo (and the translate
// mode's chain it replaces), and check.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"
#include "morphology/small_tanru.h"
#include "morphology/translation.h"
#include "shipped_lexicon.h"
#include "words/words.h"

namespace {

// Times the library's Make, Split and Check beside direct calls of the morphology code that do
// similar work. The library calls share the engine held by Engine, the direct ones the lexicon
// from Loaded, and each of the two reads the dictionary file for itself. Words supplies names to
// the library, while Parts looks up the rafsi of the same names for the small-tanru and exhaustive
// methods. The result objects of Make and Split live outside the loops and are filled again each
// round.
constexpr const char* Dictionary = KV_DATA_DIR "/RAFDATA.ENG";

// Opens the engine on the first call and returns the same one afterwards. If opening throws, the
// static stays uninitialised and the next call tries again.
kv::words::Engine& Engine() {
  static kv::words::Engine engine = [] {
    kv::words::Result<kv::words::Engine> opened = kv::words::Engine::Open(Dictionary);
    if (!opened) throw std::runtime_error(opened.Failure().message);
    return std::move(opened).Value();
  }();
  return engine;
}

const kv::Lexicon& Loaded() { return kv::bench::ShippedLexicon(); }

// Gismu with many rafsi, so that every part offers several choices.
constexpr std::string_view Gismu[] = {"klama", "selci", "bloti", "cmalu", "gerku", "zdani", "sonci",
                                      "mlatu", "bangu", "logji", "girzu", "tavla", "prami", "djuno",
                                      "citka", "xamgu", "sinxa", "kerlo", "mutce", "ninmu"};

// The views point into string literals, so they stay valid after the return. The largest argument
// used is 20, the size of the table, so no word occurs twice in a tanru.
std::vector<std::string_view> Words(std::size_t n) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < n; ++i) words.push_back(Gismu[i % std::size(Gismu)]);
  return words;
}

void BM_Make(benchmark::State& state) {
  const std::vector<std::string_view> words = Words(static_cast<std::size_t>(state.range(0)));
  kv::words::Ranking ranking;
  for (auto _ : state) {
    // Make returns an error or nothing, so a true result means failure.
    if (Engine().Make(words, ranking)) throw std::runtime_error("make failed");
    benchmark::DoNotOptimize(ranking.lujvo.data());
  }
}
BENCHMARK(BM_Make)->Arg(2)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

// The texts and scores only, as the CLI's text style asks.
void BM_MakeTexts(benchmark::State& state) {
  const std::vector<std::string_view> words = Words(static_cast<std::size_t>(state.range(0)));
  kv::words::RankedWords ranked;
  for (auto _ : state) {
    // The type of the second argument picks the overload: RankedWords here, Ranking in BM_Make.
    if (Engine().Make(words, ranked)) throw std::runtime_error("make failed");
    benchmark::DoNotOptimize(ranked.words.data());
  }
}
BENCHMARK(BM_MakeTexts)->Arg(2)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

// Gives the first n gismu of the table as parts, in table order. The index does not wrap round
// here, so n must be at most 20.
std::vector<kv::TanruPart> Parts(std::size_t n) {
  std::vector<kv::TanruPart> parts;
  for (std::size_t i = 0; i < n; ++i) {
    for (const kv::GismuEntry& e : Loaded().dictionary.Entries) {
      std::string gismu(e.Gismu.view());
      // The dictionary has its gismu in capitals and the table here in small letters, so a copy is
      // lowered before comparing: 'K' (75) becomes 'k' (107). The shift is right for capital
      // letters only.
      for (char& c : gismu) c = static_cast<char>(c - 'A' + 'a');
      if (gismu != Gismu[i]) continue;
      kv::TanruComponent c;
      c.Rafsi = e.Rafsi;
      c.Form = e.Form;
      parts.push_back(kv::PartOfComponent(c));
    }
  }
  if (parts.size() != n) throw std::runtime_error("a gismu of the benchmark is missing");
  return parts;
}

void BM_SmallTanruSixParts(benchmark::State& state) {
  const std::vector<kv::TanruPart> parts = Parts(6);
  kv::SmallTanruFormer former(Loaded().clusters);
  for (auto _ : state) {
    // Form returns false when it does not take the tanru; stopping there keeps a quick refusal
    // from passing for a fast result.
    if (!former.Form(parts)) throw std::runtime_error("the small method declined");
    benchmark::DoNotOptimize(former.Listed());
  }
}
BENCHMARK(BM_SmallTanruSixParts)->Unit(benchmark::kMicrosecond);

void BM_FormAllLujvoSixParts(benchmark::State& state) {
  const std::vector<kv::TanruPart> parts = Parts(6);
  kv::TanruRecord start;
  kv::CandidateList empty;
  kv::ClearTanru(start, empty, kv::MaxTanruComponents);
  start.Count = 6;
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t k = 0; k < kv::RafsiSlotCount; ++k) {
      // Parts and their slots count from 0, the record's from 1: parts[0][0] goes to slot 1 of
      // component 1, and parts[5] to component 6. Every part must therefore hold RafsiSlotCount
      // slots.
      start.Components[i + 1].Rafsi[k + 1] = parts[i][k].Rafsi;
      start.Components[i + 1].Form[k + 1] = parts[i][k].Form;
    }
  }
  for (auto _ : state) {
    // The copies give each round the same starting record and list, and their cost is included in
    // the time.
    kv::TanruRecord tanru = start;
    kv::CandidateList list = empty;
    std::int16_t typed = 0;
    std::int16_t count = 0;
    kv::FormAllLujvo(Loaded().clusters, tanru, list, kv::Text80(), typed, count);
    benchmark::DoNotOptimize(list.Count);
  }
}
BENCHMARK(BM_FormAllLujvoSixParts)->Unit(benchmark::kMicrosecond);

void BM_Split(benchmark::State& state) {
  kv::words::SplitWord split;
  // The comparison with the best lujvo is off in both runs; the argument only turns the details
  // off (0) or on (1).
  const kv::words::SplitOptions options{.compareBest = false, .details = state.range(0) != 0};
  for (auto _ : state) {
    if (Engine().Split("tavlybangu", split, options)) throw std::runtime_error("split failed");
    benchmark::DoNotOptimize(split.lujvo.parts.data());
  }
}
BENCHMARK(BM_Split)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The translate mode's chain that split ran before: records cleared, every
// lujvo of the rafsi formed into the list.
void BM_SplitByTheModesChain(benchmark::State& state) {
  kv::WorkingRecords work;
  for (auto _ : state) {
    // The same records serve every round, so they are cleared and the word set again before each
    // translation.
    kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
    work.TypedWord = "tavlybangu";
    kv::TurnError error;
    kv::TranslateLujvo(Loaded(), work, error);
    benchmark::DoNotOptimize(work.TypedWordScore);
  }
}
BENCHMARK(BM_SplitByTheModesChain)->Unit(benchmark::kMicrosecond);

void BM_Check(benchmark::State& state) {
  // Argument 0 takes a plain lujvo, argument 1 the well-known case that falls apart into "to
  // smabru".
  const std::string_view word = state.range(0) == 0 ? "tavlybangu" : "tosmabru";
  for (auto _ : state) {
    // The result is made anew each round, so building and destroying it counts in the time, unlike
    // the reused results of Make and Split.
    const kv::words::Result<kv::words::Checked> checked = Engine().Check(word);
    benchmark::DoNotOptimize(checked.Ok());
  }
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
