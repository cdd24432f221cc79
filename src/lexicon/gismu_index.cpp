/*
 * Packs each gismu and its entry number into one integer, sorts those, and unpacks them into the
 * table that the lookup then searches by halving.
 */
#include "lexicon/gismu_index.h"

#include <algorithm>

#include "lexicon/key_sort.h"

namespace kv {

void BuildGismuIndex(const Dictionary& dictionary, GismuIndex& index) {
  // Sorted as numbers, the entry's number below the text's order, so that
  // equal gismu keep the order of the file.
  std::vector<std::uint64_t> keys;
  keys.reserve(dictionary.Entries.size());
  std::uint64_t entryNo = 0;
  // The low 16 bits hold the number, which the cast below narrows to a signed 16-bit value, so
  // entries past 32767 would not come back intact.
  for (const GismuEntry& e : dictionary.Entries) keys.push_back(OrderKey(e.Gismu) << 16 | ++entryNo);
  {
    std::vector<std::uint64_t> scratch(keys.size());
    SortKeys(keys.data(), scratch.data(), keys.size());
  }
  index.Items.resize(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    index.Items[k] = {TextOfOrderKey(keys[k] >> 16), static_cast<std::int16_t>(keys[k] & 0xFFFF)};
  }
}

std::int16_t FindGismu(const GismuIndex& index, std::string_view gismu) {
  if (gismu.empty()) return 0;
  const auto at = std::lower_bound(index.Items.begin(), index.Items.end(), gismu,
                                   [](const GismuIndexItem& item, std::string_view key) {
                                     return CompareTexts(item.Gismu.view(), key) < 0;
                                   });
  // The search stops at the first item not less than the text, which may be another gismu.
  if (at == index.Items.end() || at->Gismu != gismu) return 0;
  return at->EntryNo;
}

}  // namespace kv
