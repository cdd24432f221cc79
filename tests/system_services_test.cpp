/*
 * Checks that the random source draws exactly the values from 0 to n - 1, that a seed fixes the
 * sequence, and that a range without values is refused.
 */
#include "platform/system_services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kv {
namespace {

std::vector<int> Draws(MersenneRandom& random, int n, int count) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(random.Below(n));
  return out;
}

TEST(MersenneRandom, DrawsEveryValueBelowNAndOnlyThose) {
  for (int n : {1, 2, 3, 7, 100, 1342}) {
    SCOPED_TRACE(n);
    MersenneRandom random;
    random.Seed(99);
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    // With 40 draws per value, an even source misses a given value with a chance of at most about
    // e to the power -40. The fixed seed keeps the outcome from changing between runs.
    for (int i = 0; i < 40 * n; ++i) {
      const int v = random.Below(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      ++seen[static_cast<std::size_t>(v)];
    }
    for (int v = 0; v < n; ++v) EXPECT_GT(seen[static_cast<std::size_t>(v)], 0) << "never drew " << v;
  }
}

TEST(MersenneRandom, TheSameSeedGivesTheSameDraws) {
  MersenneRandom a;
  MersenneRandom b;
  a.Seed(4242);
  b.Seed(4242);
  const std::vector<int> first = Draws(a, 1000, 50);
  EXPECT_EQ(first, Draws(b, 1000, 50));
  a.Seed(4242);
  EXPECT_EQ(Draws(a, 1000, 50), first);  // seeding again starts over
  b.Seed(4243);
  EXPECT_NE(Draws(b, 1000, 50), first);
}

TEST(MersenneRandom, RefusesAnEmptyRange) {
  MersenneRandom random;
  EXPECT_THROW(random.Below(0), std::invalid_argument);
  EXPECT_THROW(random.Below(-3), std::invalid_argument);
}

}  // namespace
}  // namespace kv
