// Every rafsi of the dictionary, once per occurrence, sorted by its text,
// with the number of the entry it belongs to.
#pragma once

#include <cstdint>
#include <vector>

#include "base/short_string.h"
#include "lexicon/dictionary.h"

namespace kv {

struct RafsiIndexItem {
  Text5 Rafsi;
  std::int16_t EntryNo = 0;
};

inline constexpr std::int16_t RafsiIndexCapacity = 4600;

struct RafsiIndex {
  std::vector<RafsiIndexItem> Items;  // item i (from 1) is Items[i - 1]

  [[nodiscard]] std::int16_t Count() const { return static_cast<std::int16_t>(Items.size()); }
  [[nodiscard]] const RafsiIndexItem& Item(int i) const { return Items.at(static_cast<std::size_t>(i - 1)); }
};

// Fills the index from every usable slot of the dictionary and sorts it.
// On overflow raises errorFlag with its message; never clears them.
void BuildRafsiIndex(const Dictionary& dictionary, RafsiIndex& index, std::int16_t capacity, bool& errorFlag,
                     Text80& errorText);

// Raises the error BuildRafsiIndex would raise, without building the index.
void CheckRafsiIndexRoom(const Dictionary& dictionary, std::int16_t capacity, bool& errorFlag,
                         Text80& errorText);

// The middle-pivot quicksort whose order of equal rafsi the lookup relies on.
void SortRafsiIndex(RafsiIndex& index);

}  // namespace kv
