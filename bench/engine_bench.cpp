// What the engine costs on the real dictionary: start-up (load, index and
// sort), forming every lujvo of tanru of 2, 4 and 6 parts, one split.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "console/memory_console.h"
#include "console/text_file.h"
#include "morphology/cluster_rules.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/translation.h"
#include "shell/dictionary_loader.h"
#include "shell/rafsi_index.h"

namespace {

constexpr const char* RealDictionary = KV_DATA_DIR "/RAFDATA.ENG";

class NoPause : public kv::Pause {
 public:
  void Milliseconds(int) override {}
};

struct Engine {
  kv::Dictionary dictionary;
  kv::RafsiIndex index;
  kv::ClusterTables tables;
};

void StartUp(Engine& e) {
  kv::Text80 typed;
  std::int16_t score = 0;
  std::int16_t reserve = 0;
  kv::InitClusterTables(e.tables, typed, score, reserve);
  kv::DiskTextFile file;
  kv::MemoryConsole console;
  NoPause pause;
  kv::LoadDictionary(e.dictionary, kv::DictionaryCapacity, file, console, pause, RealDictionary);
  bool flag = false;
  kv::Text80 text;
  kv::BuildRafsiIndex(e.dictionary, e.index, kv::RafsiIndexCapacity, flag, text);
}

const Engine& Loaded() {
  static const Engine engine = [] {
    Engine e;
    StartUp(e);
    return e;
  }();
  return engine;
}

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    Engine e;
    StartUp(e);
    benchmark::DoNotOptimize(e.index.Items.data());
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

// The index alone, built and sorted from the loaded dictionary.
void BM_BuildRafsiIndex(benchmark::State& state) {
  const Engine& e = Loaded();
  for (auto _ : state) {
    kv::RafsiIndex index;
    bool flag = false;
    kv::Text80 text;
    kv::BuildRafsiIndex(e.dictionary, index, kv::RafsiIndexCapacity, flag, text);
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
  const Engine& e = Loaded();
  kv::TanruRecord filled;
  kv::CandidateList unused;
  kv::ClearTanru(filled, unused, kv::MaxTanruComponents);
  bool flag = false;
  kv::Text80 text;
  kv::TakeKeywords(Tanru.at(static_cast<std::size_t>(state.range(0))), filled, flag, text);
  kv::FillFromKeywords(filled, e.dictionary, flag, text);
  if (flag) throw std::runtime_error(text.str());

  const kv::Text80 typed;
  std::int16_t typedScore = 0;
  std::int16_t count = 0;
  for (auto _ : state) {
    kv::TanruRecord tanru = filled;
    kv::CandidateList list;
    kv::FormAllLujvo(e.tables, tanru, list, typed, typedScore, count);
    benchmark::DoNotOptimize(list.Scores[1]);
  }
  state.counters["lujvo"] = count;
}
BENCHMARK(BM_FormAllLujvo)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_SplitLujvo(benchmark::State& state) {
  const Engine& e = Loaded();
  kv::TanruRecord tanru;
  kv::CandidateList list;
  kv::Text80 typed;
  kv::Text80 pattern;
  std::int16_t score = 0;
  std::int16_t count = 0;
  for (auto _ : state) {
    bool flag = false;
    kv::Text80 text;
    kv::ClearTanru(tanru, list, kv::MaxTanruComponents);
    typed = "tavlybangu";
    kv::TranslateLujvo(e.tables, e.dictionary, e.index, typed, pattern, tanru, list, score, count, flag, text);
    if (flag) throw std::runtime_error(text.str());
    benchmark::DoNotOptimize(tanru.Components[2].Keyword);
  }
}
BENCHMARK(BM_SplitLujvo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
