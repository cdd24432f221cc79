#include "lexicon/rafsi_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "lexicon/key_sort.h"

namespace kv {

namespace {

// An item while it is sorted: its key in the high 48 bits, the place it
// stood at before the sort in the low 16.
using SortItem = std::uint64_t;
std::uint64_t KeyOf(SortItem item) { return item >> 16; }
std::size_t FromOf(SortItem item) { return static_cast<std::size_t>(item & 0xFFFF); }

// What the sorted order tells about the items: for each item, the first
// place (from 1) of its key in that order, and how many keys repeat the one
// before them up to each place, so that places l..r hold distinct keys when
// that count does not rise from l to r.
struct SortedKeys {
  std::vector<std::uint16_t> firstPlace;   // by the place before the sort
  std::vector<std::uint16_t> repeatsUpTo;  // 1-based
  [[nodiscard]] bool Distinct(int l, int r) const {
    return repeatsUpTo[static_cast<std::size_t>(r)] == repeatsUpTo[static_cast<std::size_t>(l)];
  }
};

// into[1..n] := items[1..n] in ascending order.
void SortByValue(const std::vector<SortItem>& items, std::vector<SortItem>& into) {
  SortKeys(items.data() + 1, into.data() + 1, items.size() - 1);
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
    for (int k = l; k <= r; ++k) spare[std::max<int>(l, sorted.firstPlace[FromOf(items[k])])] = items[k];
    std::copy(spare + l, spare + r + 1, items + l);
    return;
  }
  int i = l;
  int j = r;
  const std::uint64_t pivot = KeyOf(items[(l + r) / 2]);
  do {
    while (KeyOf(items[i]) < pivot) ++i;
    while (pivot < KeyOf(items[j])) --j;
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
      if (!SlotHoldsRafsi(entry.Rafsi[k])) continue;
      if (index.Count() < capacity) {
        std::size_t length = entry.Rafsi[k].size();
        while (length > 0 && static_cast<unsigned char>(entry.Rafsi[k][length - 1]) <= 32) --length;
        RafsiIndexItem& item = index.Items.emplace_back();
        item.Rafsi = entry.Rafsi[k];
        item.Rafsi.Truncate(length);
        item.EntryNo = i;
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
  // 1-based, as the procedure counts; every place is written before it is read.
  std::vector<SortItem> items;
  items.reserve(count + 1);
  items.push_back(0);
  for (std::size_t k = 0; k < count; ++k) items.push_back(OrderKey(index.Items[k].Rafsi) << 16 | k);

  // Any sort gives the sorted order; the exchanges are only needed for the
  // order among equal keys.
  std::vector<SortItem> spare(count + 1);
  SortByValue(items, spare);
  bool repeats = false;
  for (std::size_t p = 2; p <= count && !repeats; ++p) repeats = KeyOf(spare[p]) == KeyOf(spare[p - 1]);
  if (!repeats) {
    items.swap(spare);  // no key repeats: the sorted order is the only one
  } else {
    SortedKeys sorted;
    sorted.firstPlace.resize(count);
    sorted.repeatsUpTo.assign(count + 1, 0);
    for (std::size_t p = 1; p <= count; ++p) {
      const bool repeat = p > 1 && KeyOf(spare[p]) == KeyOf(spare[p - 1]);
      sorted.repeatsUpTo[p] = static_cast<std::uint16_t>(sorted.repeatsUpTo[p - 1] + (repeat ? 1 : 0));
      sorted.firstPlace[FromOf(spare[p])] =
          repeat ? sorted.firstPlace[FromOf(spare[p - 1])] : static_cast<std::uint16_t>(p);
    }
    SortRange(items.data(), spare.data(), sorted, 1, static_cast<int>(count));
  }
  // Given back first, so that the result can take its place in memory.
  std::vector<SortItem>().swap(spare);
  std::vector<RafsiIndexItem> result;
  result.reserve(count);
  for (std::size_t k = 1; k <= count; ++k) result.push_back(index.Items[FromOf(items[k])]);
  index.Items = std::move(result);
}

}  // namespace kv
