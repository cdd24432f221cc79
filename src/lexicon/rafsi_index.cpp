#include "lexicon/rafsi_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/text_utils.h"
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

// items[1..n] in the order the quicksort leaves them, where each item's
// place before the sort is the one it stands at; items[0] is room.
void SortAsTheQuicksortDoes(std::vector<SortItem>& items) {
  const std::size_t count = items.size() - 1;
  if (count < 2) return;
  // Any sort gives the sorted order; the exchanges are only needed for the
  // order among equal keys.
  {
    std::vector<SortItem> scratch(count);
    SortKeys(items.data() + 1, scratch.data(), count);
  }
  bool repeats = false;
  for (std::size_t p = 2; p <= count && !repeats; ++p) repeats = KeyOf(items[p]) == KeyOf(items[p - 1]);
  if (!repeats) return;  // the sorted order is the only one

  std::vector<SortItem> sortedItems(items);
  for (std::size_t p = 1; p <= count; ++p) items[FromOf(sortedItems[p]) + 1] = sortedItems[p];
  SortedKeys sorted;
  sorted.firstPlace.resize(count);
  sorted.repeatsUpTo.assign(count + 1, 0);
  for (std::size_t p = 1; p <= count; ++p) {
    const bool repeat = p > 1 && KeyOf(sortedItems[p]) == KeyOf(sortedItems[p - 1]);
    sorted.repeatsUpTo[p] = static_cast<std::uint16_t>(sorted.repeatsUpTo[p - 1] + (repeat ? 1 : 0));
    sorted.firstPlace[FromOf(sortedItems[p])] =
        repeat ? sorted.firstPlace[FromOf(sortedItems[p - 1])] : static_cast<std::uint16_t>(p);
  }
  SortRange(items.data(), sortedItems.data(), sorted, 1, static_cast<int>(count));
}

// The text of a slot without its trailing blanks and control bytes.
Text5 Trimmed(const Text5& slot) {
  std::size_t length = slot.size();
  while (length > 0 && IsBlank(slot[length - 1])) --length;
  Text5 text = slot;
  text.Truncate(length);
  return text;
}

// The order key of the rafsi a slot holds.
std::uint64_t SlotKey(const Text5& slot) { return OrderKey(Trimmed(slot)); }

// Calls take(entryNo, k, slot) for every slot k that holds a rafsi, in the
// order of the dictionary and of the slots.
template <typename Take>
void ForEachRafsi(const Dictionary& dictionary, Take take) {
  std::int16_t entryNo = 0;
  for (const GismuEntry& entry : dictionary.Entries) {
    ++entryNo;
    for (int k = 1; k <= RafsiSlotCount; ++k) {
      // Blank slots are kept as blanks by the loader; only real text counts.
      if (SlotHoldsRafsi(entry.Rafsi[k])) take(entryNo, k, entry.Rafsi[k]);
    }
  }
}

std::size_t CountRafsi(const Dictionary& dictionary) {
  std::size_t count = 0;
  ForEachRafsi(dictionary, [&count](std::int16_t, int, const Text5&) { ++count; });
  return count;
}

void RaiseOverflow(TurnError& error) {
  error.ErrorFlag = true;
  error.ErrorText = "Too many rafsi for table - contact programmer.";
}

}  // namespace

void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity,
                     TurnError& error) {
  index.ByText = {};
  // Each rafsi goes in as its order key and its place among the others, so
  // that the sort moves single numbers; its entry is kept aside by place.
  const std::size_t room = static_cast<std::size_t>(std::max<int>(capacity, 0));
  const std::size_t most = std::min(room, dictionary.Entries.size() * RafsiSlotCount);
  std::vector<SortItem> items(most + 1);  // 1-based, as the procedure counts
  std::vector<std::int16_t> entryAt(most);
  std::size_t count = 0;
  bool overflow = false;
  ForEachRafsi(dictionary, [&](std::int16_t entryNo, int, const Text5& slot) {
    if (count == room) {
      overflow = true;
      return;
    }
    entryAt[count] = entryNo;
    items[count + 1] = SlotKey(slot) << 16 | count;
    ++count;
  });
  if (overflow) RaiseOverflow(error);
  items.resize(count + 1);
  SortAsTheQuicksortDoes(items);
  index.Items.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    index.Items[k].Rafsi = TextOfOrderKey(KeyOf(items[k + 1]));
    index.Items[k].EntryNo = entryAt[FromOf(items[k + 1])];
  }
}

std::uint64_t RafsiTable::KeyAt(const Dictionary& dictionary, std::uint16_t slot) {
  return SlotKey(dictionary.Entries[slot / 8U - 1].Rafsi[slot % 8U]);
}

bool RafsiTable::Build(const Dictionary& dictionary, std::size_t room, std::size_t& count) {
  slots_.clear();
  count = 0;
  if (dictionary.Entries.size() > MaxEntries) return false;
  // Sized for every slot of every entry: less than full however many hold a
  // rafsi, so that a search always meets a free slot, and about half full
  // for a real dictionary.
  const std::size_t most = std::min(room, dictionary.Entries.size() * RafsiSlotCount);
  if (most == 0) {
    count = CountRafsi(dictionary);
    return true;
  }
  unsigned bits = 1;
  while ((std::size_t{1} << bits) <= most) ++bits;
  slots_.assign(std::size_t{1} << bits, 0);
  shift_ = 64 - bits;
  const std::size_t mask = slots_.size() - 1;
  bool repeats = false;
  ForEachRafsi(dictionary, [&](std::int16_t entryNo, int k, const Text5& slot) {
    if (repeats || count++ >= room) return;
    const std::uint64_t key = SlotKey(slot);
    for (std::size_t at = FirstSlot(key);; at = (at + 1) & mask) {
      if (slots_[at] == 0) {
        slots_[at] = static_cast<std::uint16_t>(entryNo * 8 + k);
        return;
      }
      if (KeyAt(dictionary, slots_[at]) == key) {
        repeats = true;
        return;
      }
    }
  });
  if (repeats) slots_.clear();
  return !repeats;
}

std::int16_t RafsiTable::EntryOf(const Dictionary& dictionary, std::string_view rafsi) const {
  // No rafsi is empty or longer than a slot.
  if (slots_.empty() || rafsi.empty() || rafsi.size() > Text5::Capacity) return 0;
  const std::uint64_t key = OrderKey(Text5(rafsi));
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = FirstSlot(key);; at = (at + 1) & mask) {
    if (slots_[at] == 0) return 0;
    if (KeyAt(dictionary, slots_[at]) == key) return static_cast<std::int16_t>(slots_[at] / 8U);
  }
}

void BuildRafsiLookup(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity,
                      TurnError& error) {
  index.Items.clear();
  const std::size_t room = static_cast<std::size_t>(std::max<int>(capacity, 0));
  std::size_t count = 0;
  if (index.ByText.Build(dictionary, room, count)) {
    if (count > room) RaiseOverflow(error);
  } else {
    BuildRafsiIndex(dictionary, index, capacity, error);
  }
}

void CheckRafsiIndexRoom(const Dictionary& dictionary, std::int16_t capacity, TurnError& error) {
  CheckRafsiCountRoom(CountRafsi(dictionary), capacity, error);
}

void CheckRafsiCountRoom(std::size_t count, std::int16_t capacity, TurnError& error) {
  if (count > static_cast<std::size_t>(std::max<int>(capacity, 0))) RaiseOverflow(error);
}

void SortRafsiIndex(RafsiIndex& index) {
  std::vector<SortItem> items;
  items.reserve(index.Items.size() + 1);
  items.push_back(0);
  for (std::size_t k = 0; k < index.Items.size(); ++k)
    items.push_back(OrderKey(index.Items[k].Rafsi) << 16 | k);
  SortAsTheQuicksortDoes(items);
  std::vector<RafsiIndexItem> result;
  result.reserve(index.Items.size());
  for (std::size_t k = 1; k < items.size(); ++k) result.push_back(index.Items[FromOf(items[k])]);
  index.Items = std::move(result);
}

}  // namespace kv
