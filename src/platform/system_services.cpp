#include "platform/system_services.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace kv {

std::uint32_t SystemClock::Seed() {
  const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Fold the high half in so that runs a few seconds apart still differ in every bit.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int MersenneRandom::Below(int n) {
  if (n < 1) throw std::invalid_argument("Random::Below needs n >= 1");
  constexpr std::uint64_t range = std::uint64_t{std::mt19937::max()} - std::mt19937::min() + 1;  // 2^32
  const auto span = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = range - range % span;  // a whole number of spans
  std::uint64_t value = 0;
  do {
    value = std::uint64_t{engine_()} - std::mt19937::min();
  } while (value >= limit);
  return static_cast<int>(value % span);
}

void SleepingPause::Milliseconds(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace kv
