#include "lexicon/gismu_index.h"

#include <algorithm>

namespace kv {

namespace {

bool Before(const GismuIndexItem& a, const GismuIndexItem& b) {
  const auto order = CompareTexts(a.Gismu.view(), b.Gismu.view());
  return order < 0 || (order == 0 && a.EntryNo < b.EntryNo);
}

}  // namespace

void BuildGismuIndex(const Dictionary& dictionary, GismuIndex& index) {
  index.Items.clear();
  index.Items.reserve(dictionary.Entries.size());
  std::int16_t entryNo = 0;
  for (const GismuEntry& e : dictionary.Entries) index.Items.push_back({e.Gismu, ++entryNo});
  std::sort(index.Items.begin(), index.Items.end(), Before);
}

std::int16_t FindGismu(const GismuIndex& index, std::string_view gismu) {
  if (gismu.empty()) return 0;
  const auto at = std::lower_bound(index.Items.begin(), index.Items.end(), gismu,
                                   [](const GismuIndexItem& item, std::string_view key) {
                                     return CompareTexts(item.Gismu.view(), key) < 0;
                                   });
  if (at == index.Items.end() || at->Gismu != gismu) return 0;
  return at->EntryNo;
}

}  // namespace kv
