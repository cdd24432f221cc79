#include "morphology/cluster_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "support/engine_records.h"

namespace kv {
namespace {

using test::Tables;

std::size_t Dots(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '.'));
}

TEST(InitClusterTables, StoresTheTextsAtTheirLengths) {
  ClusterTables tables;
  InitClusterTables(tables);

  // Length and number of entries of each stored text.  Every seam doubles a
  // full stop, so each text holds entries + 2 of them.
  const std::size_t lengths[] = {98, 77, 62, 74, 45};
  const std::size_t entries[] = {32, 25, 20, 24, 13};
  for (int t = 1; t <= 5; ++t) {
    SCOPED_TRACE(t);
    const ClusterText& text = tables.ImpermissibleClusters[static_cast<std::size_t>(t)];
    EXPECT_EQ(text.size(), lengths[t - 1]);
    EXPECT_EQ(Dots(text.view()), entries[t - 1] + 2);
  }
  EXPECT_EQ(tables.PermissibleInitials.size(), 145u);
  EXPECT_EQ(Dots(tables.PermissibleInitials.view()), 49u);  // 48 entries, no doubled stops
}

// The lists are described by a rule: the same letter twice; a voiced next
// to an unvoiced consonant; two different letters of c j s z; or one of
// cx kx xc xk mz.  Every ordered pair of consonants is checked against it.
TEST(ClusterForbidden, PairsAreExactlyThoseOfTheRule) {
  const std::string consonants = "bcdfgjklmnprstvxz";
  const std::string voiced = "bdgjvz";
  const std::string unvoiced = "cfkpstx";
  const std::string sibilants = "cjsz";
  const std::set<std::string> extra = {"cx", "kx", "xc", "xk", "mz"};
  int forbidden = 0;
  for (char a : consonants) {
    for (char b : consonants) {
      const std::string pair{a, b};
      const auto in = [](const std::string& set, char c) { return set.find(c) != std::string::npos; };
      const bool byRule = a == b || (in(voiced, a) && in(unvoiced, b)) ||
                          (in(unvoiced, a) && in(voiced, b)) || (in(sibilants, a) && in(sibilants, b)) ||
                          extra.count(pair) > 0;
      SCOPED_TRACE(pair);
      EXPECT_EQ(ClusterForbidden(Tables(), pair), byRule);
      forbidden += byRule ? 1 : 0;
    }
  }
  EXPECT_EQ(forbidden, 110);
}

TEST(IsPermissibleInitial, AcceptsExactlyTheFortyEightPairs) {
  const std::set<std::string> initials = {
      "bl", "br", "cf", "ck", "cl", "cm", "cn", "cp", "cr", "ct", "dj", "dr", "dz", "fl", "fr", "gl",
      "gr", "jb", "jd", "jg", "jm", "jv", "kl", "kr", "ml", "mr", "pl", "pr", "sf", "sk", "sl", "sm",
      "sn", "sp", "sr", "st", "tc", "tr", "ts", "vl", "vr", "xl", "xr", "zb", "zd", "zg", "zm", "zv"};
  ASSERT_EQ(initials.size(), 48u);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (char a : letters) {
    for (char b : letters) {
      const std::string pair{a, b};
      SCOPED_TRACE(pair);
      EXPECT_EQ(IsPermissibleInitial(Tables(), pair), initials.count(pair) > 0);
    }
  }
}

struct Probe {
  const char* cluster;
  bool forbidden;
  bool initial;
};

TEST(ClusterProbes, TriplesCaseAndSeams) {
  const Probe probes[] = {
      // The four triples, while their pairs are allowed.
      {"ndj", true, false},
      {"ndz", true, false},
      {"ntc", true, false},
      {"nts", true, false},
      {"nd", false, false},
      {"nt", false, false},
      {"nda", false, false},  // a vowel in a probe matches nothing
      {"ntr", false, false},
      // Exact comparison: capitals never match.
      {"BB", false, false},
      {"CT", false, false},
      {"Bb", false, false},
      {"Ct", false, false},
      // Either side of each seam of the stored texts.
      {"cz", true, false},
      {"dc", true, false},
      {"jz", true, false},
      {"kb", true, false},
      {"pz", true, false},
      {"rr", true, false},
      {"vv", true, false},
      {"xb", true, false},
      {"zz", true, false},
      {"ct", false, true},
      {"dj", false, true},
      {"gr", false, true},
      {"jb", false, true},
      {"pr", false, true},
      {"sf", false, true},
      {"st", false, true},
      {"tc", false, true},
      // Made of letters from both sides of a seam.
      {"zd", false, true},  // ...cz. | .dc...
      {"zdc", false, false},
      {"czd", false, false},
      {"tdj", false, false},  // ...ct | .dj...
      {"rj", false, false},   // ...gr | .jb...
      {"rs", false, false},   // ...pr | .sf...
      {"tt", true, false},
      // Not entries at all.
      {"sd", true, false},
      {"rt", false, false},
      {"ndr", false, false},
      {"zv", false, true},
      {"bl", false, true},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.cluster);
    EXPECT_EQ(ClusterForbidden(Tables(), p.cluster), p.forbidden);
    EXPECT_EQ(IsPermissibleInitial(Tables(), p.cluster), p.initial);
  }
}

}  // namespace
}  // namespace kv
