#include "lexicon/key_sort.h"

#include <algorithm>
#include <array>

namespace kv {

void SortKeys(const std::uint64_t* from, std::uint64_t* into, std::size_t n) {
  std::array<std::size_t, 257> start{};
  for (std::size_t k = 0; k < n; ++k) ++start[(from[k] >> 56) + 1];
  for (std::size_t b = 1; b <= 256; ++b) start[b] += start[b - 1];
  std::array<std::size_t, 256> next{};
  std::copy(start.begin(), start.end() - 1, next.begin());
  for (std::size_t k = 0; k < n; ++k) into[next[from[k] >> 56]++] = from[k];
  for (std::size_t b = 0; b < 256; ++b) {
    if (start[b + 1] - start[b] > 1) std::sort(into + start[b], into + start[b + 1]);
  }
}

}  // namespace kv
