// Sorting the indexes' keys: numbers whose top byte is a text's first byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

// keys[0..n) in ascending order, scratch[0..n) as room to spread them in.
// Spread by the top byte first, then each share sorted on its own, which
// halves the comparisons.
void SortKeys(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n);

}  // namespace kv
