/*
 * Sorts by counting on the top byte into scratch, then comparing within each bucket.
 */
#include "lexicon/key_sort.h"

#include <algorithm>
#include <array>

namespace kv {

void SortKeys(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n) {
  std::array<std::size_t, 257> start{};
  // Counted one place up, so that the running sum makes start[b] the beginning of bucket b.
  for (std::size_t k = 0; k < n; ++k) ++start[(keys[k] >> 56) + 1];
  for (std::size_t b = 1; b <= 256; ++b) start[b] += start[b - 1];
  std::array<std::size_t, 256> next{};
  std::copy(start.begin(), start.end() - 1, next.begin());
  for (std::size_t k = 0; k < n; ++k) scratch[next[keys[k] >> 56]++] = keys[k];
  for (std::size_t b = 0; b < 256; ++b) {
    if (start[b + 1] - start[b] > 1) std::sort(scratch + start[b], scratch + start[b + 1]);
  }
  std::copy(scratch, scratch + n, keys);
}

}  // namespace kv
