// What the engine costs on the real dictionary, in warm loops: start-up
// (load, index and sort) as the full-screen program starts and as the
// library opens for the CLI's make, forming every lujvo of tanru of 2, 4 and
// 6 parts, and the library's make and split as the CLI calls them.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/turn_error.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "platform/text_file.h"
#include "words/words.h"

namespace {

constexpr const char* RealDictionary = KV_DATA_DIR "/RAFDATA.ENG";

void StartUp(kv::Lexicon& lexicon, kv::LexiconIndexes wanted = {}) {
  kv::DiskTextFile file;
  if (const auto error = kv::StartEngine(lexicon, file, RealDictionary, wanted)) {
    throw std::runtime_error(error->message);
  }
}

const kv::Lexicon& Loaded() {
  static const kv::Lexicon lexicon = [] {
    kv::Lexicon l;
    StartUp(l);
    return l;
  }();
  return lexicon;
}

// The engine's start-up as the full-screen program asks for it (the
// dictionary and the rafsi index), again and again with the file in the page
// cache: not the program's own start, which make bench-screen times.
void BM_EngineStartUp(benchmark::State& state) {
  for (auto _ : state) {
    kv::Lexicon lexicon;
    StartUp(lexicon, {.byRafsi = true, .byGismu = false});
    benchmark::DoNotOptimize(lexicon.rafsiIndex.Items.data());
  }
}
BENCHMARK(BM_EngineStartUp)->Unit(benchmark::kMicrosecond);

// What korvantelix-cli make starts with: the library opened for make alone
// (the dictionary and the gismu index).
void BM_StartUpForMake(benchmark::State& state) {
  for (auto _ : state) {
    kv::words::Result<kv::words::Engine> engine =
        kv::words::Engine::Open(RealDictionary, {.split = false, .make = true});
    if (!engine) throw std::runtime_error(engine.Failure().message);
    benchmark::DoNotOptimize(&engine.Value());
  }
}
BENCHMARK(BM_StartUpForMake)->Unit(benchmark::kMicrosecond);

// The dictionary alone, read from the file.
void BM_LoadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    kv::Dictionary dictionary;
    kv::DiskTextFile file;
    if (const auto error = kv::LoadDictionary(dictionary, kv::DictionaryCapacity, file, RealDictionary)) {
      throw std::runtime_error(*error);
    }
    benchmark::DoNotOptimize(dictionary.Entries.data());
  }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMicrosecond);

// The index alone, built and sorted from the loaded dictionary.
void BM_BuildRafsiIndex(benchmark::State& state) {
  const kv::Lexicon& lexicon = Loaded();
  for (auto _ : state) {
    kv::RafsiIndex index;
    kv::TurnError error;
    kv::BuildRafsiIndex(lexicon.dictionary, index, kv::RafsiIndexCapacity, error);
    benchmark::DoNotOptimize(index.Items.data());
  }
}
BENCHMARK(BM_BuildRafsiIndex)->Unit(benchmark::kMicrosecond);

// Tanru whose gismu offer many rafsi, so that the longer ones come near
// the 5^n choices.
const std::vector<std::vector<std::string_view>> Tanru = {
    {},
    {},
    {"DOG", "NEST"},
    {},
    {"DOG", "TALK", "LANGUAGE", "NEST"},
    {},
    {"DOG", "TALK", "LANGUAGE", "LOJBANIC", "KNOW", "NEST"},
};

void BM_FormAllLujvo(benchmark::State& state) {
  const kv::Lexicon& e = Loaded();
  kv::TanruRecord filled;
  kv::CandidateList unused;
  kv::ClearTanru(filled, unused, kv::MaxTanruComponents);
  kv::TurnError error;
  kv::TakeKeywords(Tanru.at(static_cast<std::size_t>(state.range(0))), filled, error);
  kv::FillFromKeywords(filled, e.dictionary, error);
  if (error.ErrorFlag) throw std::runtime_error(error.ErrorText.str());

  const kv::Text80 typed;
  std::int16_t typedScore = 0;
  std::int16_t count = 0;
  for (auto _ : state) {
    kv::TanruRecord tanru = filled;
    kv::CandidateList list;
    kv::FormAllLujvo(e.clusters, tanru, list, typed, typedScore, count);
    benchmark::DoNotOptimize(list.Scores[1]);
  }
  state.counters["lujvo"] = count;
}
BENCHMARK(BM_FormAllLujvo)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

kv::words::Engine& Opened() {
  static kv::words::Engine engine = [] {
    kv::words::Result<kv::words::Engine> opened = kv::words::Engine::Open(RealDictionary);
    if (!opened) throw std::runtime_error(opened.Failure().message);
    return std::move(opened).Value();
  }();
  return engine;
}

// The library's make into one result, as the CLI calls it for the text
// style (1) and for --explain and --json (0: every lujvo described).
void BM_WordsMake(benchmark::State& state) {
  kv::words::Engine& engine = Opened();
  const std::vector<std::string_view>& words = Tanru.at(static_cast<std::size_t>(state.range(0)));
  const kv::words::MakeOptions options{.details = state.range(1) == 0};
  kv::words::Ranking ranking;
  for (auto _ : state) {
    if (const auto error = engine.Make(words, ranking, options)) throw std::runtime_error(error->message);
    benchmark::DoNotOptimize(ranking.lujvo.data());
  }
  state.counters["lujvo"] = static_cast<double>(ranking.formed);
}
BENCHMARK(BM_WordsMake)->ArgsProduct({{2, 4, 6}, {1, 0}})->Unit(benchmark::kMicrosecond);

// One split as the translate-lujvo mode runs it, on the engine's records.
void BM_SplitLujvo(benchmark::State& state) {
  const kv::Lexicon& lexicon = Loaded();
  kv::WorkingRecords work;
  for (auto _ : state) {
    kv::TurnError error;
    kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
    work.TypedWord = "tavlybangu";
    kv::TranslateLujvo(lexicon, work, error);
    if (error.ErrorFlag) throw std::runtime_error(error.ErrorText.str());
    benchmark::DoNotOptimize(work.Tanru.Components[2].Keyword);
  }
}
BENCHMARK(BM_SplitLujvo)->Unit(benchmark::kMicrosecond);

// One split through the library, as the CLI calls it.
void BM_WordsSplit(benchmark::State& state) {
  kv::words::Engine& engine = Opened();
  kv::words::SplitWord split;
  for (auto _ : state) {
    if (const auto error = engine.Split("tavlybangu", split)) throw std::runtime_error(error->message);
    benchmark::DoNotOptimize(split.tanru.data());
  }
}
BENCHMARK(BM_WordsSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
