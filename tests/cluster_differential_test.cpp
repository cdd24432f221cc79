// The cluster tests, read off the texts into sets at start-up, against a
// search of the texts themselves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "morphology/cluster_rules.h"
#include "support/differential.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

namespace reference = test::reference;
using test::Clusters;
using test::Mismatches;
using test::Show;

// Every pair of bytes, and every triple over bytes that the texts hold or
// that sit next to them, give the same answer as the search.
TEST(ClusterDifferential, EveryPairAndTripleAnswersAsTheSearch) {
  const ClusterTables& t = Clusters();
  Mismatches mismatches;
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char pair[2] = {static_cast<char>(a), static_cast<char>(b)};
      const std::string_view p(pair, 2);
      mismatches.Note(ClusterForbidden(t, p) == reference::ClusterForbidden(t, p),
                      [&] { return "pair " + Show(p); });
      mismatches.Note(IsPermissibleInitial(t, p) == reference::IsPermissibleInitial(t, p),
                      [&] { return "initial " + Show(p); });
    }
  }
  const std::string bytes = std::string("abcdefghijklmnopqrstuvwxyzBNDJ'.\x80") + '\0';
  for (const char a : bytes) {
    for (const char b : bytes) {
      for (const char c : bytes) {
        const char triple[3] = {a, b, c};
        const std::string_view p(triple, 3);
        mismatches.Note(ClusterForbidden(t, p) == reference::ClusterForbidden(t, p),
                        [&] { return "triple " + Show(p); });
      }
    }
  }
  EXPECT_EQ(mismatches.count, 0);
}

}  // namespace
}  // namespace kv
