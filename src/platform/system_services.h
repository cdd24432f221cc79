// The real clock, random source and pause behind the interfaces of services.h.
#pragma once

#include <cstdint>
#include <random>

#include "platform/services.h"

namespace kv {

// Seeds from the wall clock, so that every run draws differently.
class SystemClock : public Clock {
 public:
  std::uint32_t Seed() override;
};

// std::mt19937, seeded once at start-up.  Below() rejects the top end of
// the generator's range that n does not divide, so every value is equally likely.
class MersenneRandom : public Random {
 public:
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }
  int Below(int n) override;

 private:
  std::mt19937 engine_;
};

class SleepingPause : public Pause {
 public:
  void Milliseconds(int ms) override;
};

}  // namespace kv
