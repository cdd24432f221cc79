// A fixed-capacity array indexed from 1, the way the program's tables are
// numbered (slot 1 to 5, component 1 to 6, field 1 to 65).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace kv {

template <typename T, std::size_t N>
struct Table1 {
  std::array<T, N> items{};

  static constexpr std::size_t Capacity = N;

  constexpr T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return items[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return items[i - 1];
  }
  constexpr void Fill(const T& value) { items.fill(value); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

}  // namespace kv
