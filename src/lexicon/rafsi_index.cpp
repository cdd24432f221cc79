#include "lexicon/rafsi_index.h"

#include <utility>

#include "base/text_utils.h"

namespace kv {

namespace {

constexpr std::string_view FiveBlanks = "     ";

RafsiIndexItem& ItemAt(RafsiIndex& index, int i) { return index.Items[static_cast<std::size_t>(i - 1)]; }

// Middle-pivot quicksort over items l..r (1-based).  Equal rafsi end up
// wherever this exact sequence of exchanges leaves them, and the lookup
// returns whichever of them it meets first, so the order matters.
void SortRange(RafsiIndex& index, int l, int r) {
  int i = l;
  int j = r;
  const Text5 pivot = ItemAt(index, (l + r) / 2).Rafsi;
  do {
    while (ItemAt(index, i).Rafsi < pivot) ++i;
    while (pivot < ItemAt(index, j).Rafsi) --j;
    if (i <= j) {
      std::swap(ItemAt(index, i), ItemAt(index, j));
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) SortRange(index, l, j);
  if (i < r) SortRange(index, i, r);
}

}  // namespace

void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity, bool& errorFlag,
                     Text80& errorText) {
  index.Items.clear();
  const std::int16_t entries = dictionary.Count();
  for (std::int16_t i = 1; i <= entries; ++i) {
    const GismuEntry& entry = dictionary.Entry(i);
    for (int k = 1; k <= RafsiSlotCount; ++k) {
      // Blank slots are kept as blanks by the loader; only real text counts.
      if (!(entry.Rafsi[k] > FiveBlanks)) continue;
      if (index.Count() < capacity) {
        index.Items.push_back(RafsiIndexItem{Text5(TrimRight(entry.Rafsi[k])), i});
      } else {
        errorFlag = true;
        errorText = "Too many rafsi for table - contact programmer.";
      }
    }
  }
  SortRafsiIndex(index);
}

void SortRafsiIndex(RafsiIndex& index) {
  if (index.Count() > 0) SortRange(index, 1, index.Count());
}

}  // namespace kv
