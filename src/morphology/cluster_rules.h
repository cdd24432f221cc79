// The consonant clusters the hyphen rules rest on, stored as texts of
// dot-delimited entries (".bb.bc.") so that a probe ".xy." can only match a
// whole entry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/short_string.h"
#include "base/table.h"

namespace kv {

using ClusterText = ShortString<200>;

// Every probe of two or three bytes that a text holds as a whole entry,
// read off the texts once so that a test is a lookup instead of a search.
struct ClusterProbeSets {
  std::array<std::uint64_t, 256 * 256 / 64> ForbiddenPairs{};  // bit 256 * first + second
  std::array<std::uint64_t, 256 * 256 / 64> InitialPairs{};
  // Three bytes packed first-high; a text of 200 can hold at most 196 entries.
  std::array<std::uint32_t, 5 * 196> ForbiddenTriples{};
  int ForbiddenTripleCount = 0;
  std::array<std::uint64_t, 256 / 64> TripleFirstBytes{};  // bit b: some triple begins with byte b
};

// The sets of no text: nothing is found in them.
inline constexpr ClusterProbeSets NoClusterProbes{};

struct ClusterTables {
  Table1<ClusterText, 5> ImpermissibleClusters;  // pairs, and the four triples at the end of 5
  ClusterText PermissibleInitials;
  // Derived from the texts above: InitClusterTables points it at the sets
  // read off them, which the program holds as constants built when it is
  // compiled, so that no start-up clears or fills 20 KB of sets.
  const ClusterProbeSets* ProbeSets = &NoClusterProbes;

  [[nodiscard]] const ClusterProbeSets& Probes() const { return *ProbeSets; }
};

// The sets' answers for one probe; a byte beyond a rafsi's end reads as NUL,
// which no text holds.
inline bool InPairSet(const std::array<std::uint64_t, 1024>& set, char a, char b) {
  const unsigned bit = static_cast<unsigned char>(a) * 256U + static_cast<unsigned char>(b);
  return ((set[bit / 64] >> (bit % 64)) & 1U) != 0;
}
bool InTripleSet(const ClusterProbeSets& sets, char a, char b, char c);

void InitClusterTables(ClusterTables& tables);

// A pair or triple that may not stand inside a word.  Exact: upper case never matches.
bool ClusterForbidden(const ClusterTables& tables, std::string_view cluster);

// A pair that may begin a word.
bool IsPermissibleInitial(const ClusterTables& tables, std::string_view pair);

}  // namespace kv
