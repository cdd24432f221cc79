// Exact, instant stand-ins for the clock, the random source and the pause.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "platform/services.h"

namespace kv::test {

class FixedClock : public Clock {
 public:
  explicit FixedClock(std::uint32_t seed = 12345) : seed_(seed) {}
  std::uint32_t Seed() override { return seed_; }

 private:
  std::uint32_t seed_;
};

// Plays back the values a test wants drawn.  Each value must lie below the
// n it is drawn for; running out, or a value out of range, fails loudly.
class ScriptedRandom : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
  void Push(int value) { values_.push_back(value); }
  void Seed(std::uint32_t seed) override { seeds.push_back(seed); }
  int Below(int n) override {
    if (values_.empty()) throw std::logic_error("the random script has run out");
    const int v = values_.front();
    values_.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted random value out of range");
    requested.push_back(n);
    return v;
  }
  [[nodiscard]] std::size_t Pending() const { return values_.size(); }

  std::vector<std::uint32_t> seeds;
  std::vector<int> requested;  // the n of every draw, in order

 private:
  std::deque<int> values_;
};

class RecordingPause : public Pause {
 public:
  void Milliseconds(int ms) override { pauses.push_back(ms); }
  std::vector<int> pauses;
};

// Takes no time and keeps nothing, for runs of any length.
class NoPause : public Pause {
 public:
  void Milliseconds(int) override {}
};

}  // namespace kv::test
