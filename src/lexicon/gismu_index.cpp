#include "lexicon/gismu_index.h"

#include <algorithm>

namespace kv {

namespace {

std::string_view GismuOf(const Dictionary& dictionary, std::int16_t entryNo) {
  return dictionary.Entry(entryNo).Gismu.view();
}

}  // namespace

void BuildGismuIndex(const Dictionary& dictionary, GismuIndex& index) {
  index.EntryNos.clear();
  for (std::int16_t i = 1; i <= dictionary.Count(); ++i) index.EntryNos.push_back(i);
  std::stable_sort(index.EntryNos.begin(), index.EntryNos.end(), [&](std::int16_t a, std::int16_t b) {
    return CompareTexts(GismuOf(dictionary, a), GismuOf(dictionary, b)) < 0;
  });
}

std::int16_t FindGismu(const Dictionary& dictionary, const GismuIndex& index, std::string_view gismu) {
  if (gismu.empty()) return 0;
  const auto at = std::lower_bound(index.EntryNos.begin(), index.EntryNos.end(), gismu,
                                   [&](std::int16_t entryNo, std::string_view key) {
                                     return CompareTexts(GismuOf(dictionary, entryNo), key) < 0;
                                   });
  if (at == index.EntryNos.end() || GismuOf(dictionary, *at) != gismu) return 0;
  return *at;
}

}  // namespace kv
