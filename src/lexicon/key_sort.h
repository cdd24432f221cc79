// Sorting the indexes' keys: numbers whose top byte is a text's first byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

// into[0..n) := from[0..n) in ascending order.  Spread by the top byte
// first, then each share sorted on its own, which halves the comparisons.
void SortKeys(const std::uint64_t* from, std::uint64_t* into, std::size_t n);

}  // namespace kv
