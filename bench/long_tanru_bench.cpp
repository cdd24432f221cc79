// What the long-tanru method costs on the real dictionary: the best lujvo
// and the ranked list of 32 for tanru of 6, 12 and 20 parts, the names of
// 12 parts, and for comparison FormAllLujvo on the same 6 parts.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/long_tanru.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "platform/text_file.h"
#include "shipped_lexicon.h"

namespace {

// Times a reused LongTanruFormer, the one-call FormLongLujvo and the exhaustive FormAllLujvo on
// one lexicon, which is read on first use and then shared. Parts turns the first n names of the
// gismu table into the rafsi choices that the long method takes, while the exhaustive run fills a
// TanruRecord from the same first six names. Input is prepared before each timed loop, so
// dictionary scans stay out of the figures.
const kv::Lexicon& Loaded() { return kv::bench::ShippedLexicon(); }

// Gismu with many rafsi, so that every part offers several choices.
constexpr std::string_view Gismu[] = {"KLAMA", "SELCI", "BLOTI", "CMALU", "GERKU", "ZDANI", "SONCI",
                                      "MLATU", "BANGU", "LOGJI", "GIRZU", "TAVLA", "PRAMI", "DJUNO",
                                      "CITKA", "XAMGU", "SINXA", "KERLO", "MUTCE", "NINMU"};

// Scans the dictionary once per name and adds a part for every entry that matches, in the order of
// the table. The comparison is exact, so the table must spell gismu in capitals as the dictionary
// does. From n = 21 the names would start again at KLAMA.
std::vector<kv::TanruPart> Parts(std::size_t n) {
  const kv::Lexicon& lexicon = Loaded();
  std::vector<kv::TanruPart> parts;
  for (std::size_t i = 0; i < n; ++i) {
    for (const kv::GismuEntry& e : lexicon.dictionary.Entries) {
      if (e.Gismu.view() != Gismu[i % std::size(Gismu)]) continue;
      kv::TanruPart part;
      // Slots count from 1 in an entry but from 0 in a part: Rafsi[1] and Form[1] become part[0].
      for (std::size_t k = 1; k <= kv::RafsiSlotCount; ++k)
        part.push_back(kv::PartRafsi{e.Rafsi[k], e.Form[k]});
      parts.push_back(part);
    }
  }
  // A gismu not found leaves the list short, and the benchmark would then time a smaller tanru
  // than its argument says.
  if (parts.size() != n) throw std::runtime_error("a gismu of the benchmark is missing");
  return parts;
}

void BM_LongTanruLujvo(benchmark::State& state) {
  const std::vector<kv::TanruPart> parts = Parts(static_cast<std::size_t>(state.range(0)));
  // Built outside the loop, so that only the forming is timed and the former is reused from one
  // round to the next.
  kv::LongTanruFormer former(Loaded().clusters);
  for (auto _ : state) {
    const kv::LongFormation& f = former.Lujvo(parts);
    benchmark::DoNotOptimize(f.Best.data());
  }
}
BENCHMARK(BM_LongTanruLujvo)->Arg(6)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same once, buffers and all: what a single call of FormLongLujvo costs.
void BM_LongTanruLujvoOnce(benchmark::State& state) {
  const std::vector<kv::TanruPart> parts = Parts(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const kv::LongFormation f = kv::FormLongLujvo(Loaded().clusters, parts);
    benchmark::DoNotOptimize(f.Best.data());
  }
}
BENCHMARK(BM_LongTanruLujvoOnce)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_LongTanruCmevla(benchmark::State& state) {
  const std::vector<kv::TanruPart> parts = Parts(static_cast<std::size_t>(state.range(0)));
  kv::LongTanruFormer former(Loaded().clusters);
  for (auto _ : state) {
    const kv::LongFormation& f = former.Cmevla(parts);
    benchmark::DoNotOptimize(f.Best.data());
  }
}
BENCHMARK(BM_LongTanruCmevla)->Arg(12)->Arg(20)->Unit(benchmark::kMicrosecond);

// The exhaustive method on the same six parts.
void BM_FormAllLujvoSameSixParts(benchmark::State& state) {
  const kv::Lexicon& lexicon = Loaded();
  kv::TanruRecord start;
  kv::CandidateList empty;
  kv::ClearTanru(start, empty, kv::MaxTanruComponents);
  start.Count = 6;
  for (int i = 1; i <= 6; ++i) {
    for (const kv::GismuEntry& e : lexicon.dictionary.Entries) {
      if (e.Gismu.view() != Gismu[i - 1]) continue;
      kv::TanruComponent& c = start.Components[i];
      c.Gismu = e.Gismu;
      for (std::size_t k = 1; k <= kv::RafsiSlotCount; ++k) {
        c.Rafsi[k] = e.Rafsi[k];
        c.Form[k] = e.Form[k];
      }
    }
  }
  for (auto _ : state) {
    // Each round starts from fresh copies, so nothing one round leaves in the records reaches the
    // next; the copying is part of the time.
    kv::TanruRecord tanru = start;
    kv::CandidateList list = empty;
    std::int16_t typed = 0;
    std::int16_t count = 0;
    kv::FormAllLujvo(lexicon.clusters, tanru, list, kv::Text80(), typed, count);
    benchmark::DoNotOptimize(list.Count);
  }
}
BENCHMARK(BM_FormAllLujvoSameSixParts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
