#include "lexicon/rafsi_index.h"

#include <algorithm>
#include <array>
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
  std::uint16_t from;   // where the item stood before the sort
  std::uint16_t first;  // the first place of its key in the sorted order, from 1
};

// Every item's key in sorted order, and how many keys repeat the one before
// them up to each place: places l..r hold distinct keys when the count does
// not rise from l to r.
struct SortedKeys {
  std::vector<std::uint16_t> repeatsUpTo;  // 1-based
  [[nodiscard]] bool Distinct(int l, int r) const {
    return repeatsUpTo[static_cast<std::size_t>(r)] == repeatsUpTo[static_cast<std::size_t>(l)];
  }
};

// The places 1..n in order of their keys; the key takes the high 48 bits
// and the place the low 16, so one number sorts both.
std::vector<std::uint16_t> SortedPlaces(const std::vector<SortItem>& items, std::size_t n) {
  std::vector<std::uint64_t> packed(n);
  for (std::size_t k = 0; k < n; ++k) packed[k] = items[k + 1].key << 16 | (k + 1);
  std::sort(packed.begin(), packed.end());
  std::vector<std::uint16_t> places(n);
  for (std::size_t k = 0; k < n; ++k) places[k] = static_cast<std::uint16_t>(packed[k] & 0xFFFF);
  return places;
}

// Middle-pivot quicksort over items l..r (1-based).  Equal rafsi end up
// wherever this exact sequence of exchanges leaves them, and the lookup
// returns whichever of them it meets first, so the order matters.
//
// A range the procedure sorts ends up holding its own items in order, and
// the whole ends up in order, so a range whose places l..r hold distinct
// keys in the sorted order can only end one way: each item at the first
// place of its key, or at l where its key's run begins before the range.
// Only ranges with a repeated key need the exchanges themselves.
void SortRange(SortItem* items, SortItem* spare, const SortedKeys& sorted, int l, int r) {
  if (sorted.Distinct(l, r)) {
    for (int k = l; k <= r; ++k) spare[std::max<int>(l, items[k].first)] = items[k];
    std::copy(spare + l, spare + r + 1, items + l);
    return;
  }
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
  if (l < j) SortRange(items, spare, sorted, l, j);
  if (i < r) SortRange(items, spare, sorted, i, r);
}

}  // namespace

void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity, bool& errorFlag,
                     Text80& errorText) {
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
        std::size_t length = entry.Rafsi[k].size();
        while (length > 0 && static_cast<unsigned char>(entry.Rafsi[k][length - 1]) <= 32) --length;
        RafsiIndexItem& item = index.Items.emplace_back(RafsiIndexItem{entry.Rafsi[k], i});
        item.Rafsi.Truncate(length);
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
  for (std::size_t k = 0; k < count; ++k) {
    items[k + 1] = SortItem{OrderKey(index.Items[k].Rafsi), static_cast<std::uint16_t>(k), 0};
  }
  const std::vector<std::uint16_t> order = SortedPlaces(items, count);
  SortedKeys sorted;
  sorted.repeatsUpTo.assign(count + 1, 0);
  for (std::size_t p = 1; p <= count; ++p) {
    const SortItem& item = items[order[p - 1]];
    const bool repeat = p > 1 && item.key == items[order[p - 2]].key;
    sorted.repeatsUpTo[p] = static_cast<std::uint16_t>(sorted.repeatsUpTo[p - 1] + (repeat ? 1 : 0));
    items[order[p - 1]].first = repeat ? items[order[p - 2]].first : static_cast<std::uint16_t>(p);
  }
  std::vector<SortItem> spare(count + 1);
  SortRange(items.data(), spare.data(), sorted, 1, static_cast<int>(count));
  std::vector<RafsiIndexItem> result;
  result.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) result.push_back(index.Items[items[k].from]);
  index.Items = std::move(result);
}

}  // namespace kv
