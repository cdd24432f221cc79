// Every rafsi of the dictionary, once per occurrence, sorted by its text,
// with the number of the entry it belongs to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "base/turn_error.h"
#include "lexicon/dictionary.h"

namespace kv {

struct RafsiIndexItem {
  Text5 Rafsi;
  std::int16_t EntryNo = 0;
};

inline constexpr std::int16_t RafsiIndexCapacity = 4600;

// The rafsi by their texts, in a hash table: where no text repeats, a
// search of the sorted items finds the one item of a text whatever the
// order of its probes, so the table gives the same entry for every text
// without the sort.
class RafsiTable {
 public:
  // The first room rafsi of the dictionary, in its order, and in count how
  // many it holds in all; false, the table left empty, as soon as a text
  // repeats (or for a dictionary of more entries than a slot can name).
  bool Build(const Dictionary& dictionary, std::size_t room, std::size_t& count);
  [[nodiscard]] bool Empty() const { return slots_.empty(); }
  // The number (from 1) of the entry that holds this rafsi, or 0; the
  // dictionary is the one the table was built from.
  [[nodiscard]] std::int16_t EntryOf(const Dictionary& dictionary, std::string_view rafsi) const;

 private:
  static constexpr std::size_t MaxEntries = 8191;
  // The order key of the rafsi a slot of the table names.
  static std::uint64_t KeyAt(const Dictionary& dictionary, std::uint16_t slot);
  [[nodiscard]] std::size_t FirstSlot(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> shift_);  // Fibonacci hashing
  }

  // Each slot names a rafsi by where the dictionary holds it, entry * 8 +
  // slot number, two bytes instead of the eight of its key; 0 is free.
  std::vector<std::uint16_t> slots_;
  unsigned shift_ = 0;  // a key's first slot is its hash shifted by this
};

// The sorted items, or in their place the table when start-up found that
// no rafsi repeats (BuildRafsiLookup).
struct RafsiIndex {
  std::vector<RafsiIndexItem> Items;  // item i (from 1) is Items[i - 1]
  RafsiTable ByText;

  [[nodiscard]] std::int16_t Count() const { return static_cast<std::int16_t>(Items.size()); }
  [[nodiscard]] const RafsiIndexItem& Item(int i) const { return Items.at(static_cast<std::size_t>(i - 1)); }
};

// Fills the index from every usable slot of the dictionary and sorts it.
// On overflow raises the error with its message; never clears it.
void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity,
                     TurnError& error);

// What start-up builds: the table when no rafsi repeats, else the sorted
// items; the same error as BuildRafsiIndex either way.
void BuildRafsiLookup(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity,
                      TurnError& error);

// Raises the error BuildRafsiIndex would raise, without building the index.
void CheckRafsiIndexRoom(const Dictionary& dictionary, std::int16_t capacity, TurnError& error);
// The same for a dictionary whose slots hold count rafsi (a tally's count).
void CheckRafsiCountRoom(std::size_t count, std::int16_t capacity, TurnError& error);

// The middle-pivot quicksort whose order of equal rafsi the lookup relies on.
void SortRafsiIndex(RafsiIndex& index);

}  // namespace kv
