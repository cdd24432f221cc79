#include "shell/rafsi_index.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>


namespace kv {

namespace {

constexpr std::string_view FiveBlanks = "     ";

// The order of texts as one number: the five bytes first-high, then the
// length.  Bytes past the end read as 0, so where the bytes tie the shorter
// text, a prefix of the other, comes first, as in the text order.
std::uint64_t OrderKey(const Text5& rafsi) {
  std::uint64_t key = 0;
  for (std::size_t k = 0; k < Text5::Capacity; ++k) {
    key = key << 8 | (k < rafsi.size() ? static_cast<unsigned char>(rafsi[k]) : 0U);
  }
  return key << 8 | rafsi.size();
}

struct SortItem {
  std::uint64_t key;
  std::size_t from;  // where the item stood before the sort
};

// Middle-pivot quicksort over items l..r (1-based).  Equal rafsi end up
// wherever this exact sequence of exchanges leaves them, and the lookup
// returns whichever of them it meets first, so the order matters.
void SortRange(SortItem* items, int l, int r) {
  int i = l;
  int j = r;
  const std::uint64_t pivot = items[(l + r) / 2].key;
  do {
    while (items[i].key < pivot) ++i;
    while (pivot < items[j].key) --j;
    if (i <= j) {
      std::swap(items[i], items[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) SortRange(items, l, j);
  if (i < r) SortRange(items, i, r);
}

}  // namespace

void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity,
                     bool& errorFlag, Text80& errorText) {
  index.Items.clear();
  const std::int16_t entries = dictionary.Count();
  const int most = std::min<int>(capacity, entries * RafsiSlotCount);
  if (most > 0) index.Items.reserve(static_cast<std::size_t>(most));
  for (std::int16_t i = 1; i <= entries; ++i) {
    const GismuEntry& entry = dictionary.Entry(i);
    for (int k = 1; k <= RafsiSlotCount; ++k) {
      // Blank slots are kept as blanks by the loader; only real text counts.
      if (!(entry.Rafsi[k] > FiveBlanks)) continue;
      if (index.Count() < capacity) {
        std::string_view text = entry.Rafsi[k].view();
        while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
        index.Items.push_back(RafsiIndexItem{Text5(text), i});
      } else {
        errorFlag = true;
        errorText = "Too many rafsi for table - contact programmer.";
      }
    }
  }
  SortRafsiIndex(index);
}

void SortRafsiIndex(RafsiIndex& index) {
  const std::size_t count = index.Items.size();
  if (count == 0) return;
  std::vector<SortItem> items(count + 1);  // 1-based, as the procedure counts
  for (std::size_t k = 0; k < count; ++k) items[k + 1] = SortItem{OrderKey(index.Items[k].Rafsi), k};
  SortRange(items.data(), 1, static_cast<int>(count));
  std::vector<RafsiIndexItem> sorted;
  sorted.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) sorted.push_back(index.Items[items[k].from]);
  index.Items = std::move(sorted);
}

}  // namespace kv
