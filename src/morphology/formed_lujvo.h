// What a listed lujvo is made of: its rafsi with their forms, the hyphen
// after each, and the terms of its score, for front ends that explain the
// ranking rather than only show it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "morphology/cluster_rules.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"

namespace kv {

struct FormedRafsi {
  Text5 Rafsi;
  std::uint8_t Form = FormEmpty;
  Text1 Hyphen;  // written after the rafsi; empty for none
};

struct FormedLujvo {
  Text30 Word;
  std::int16_t Score = 0;
  ScoreTerms Terms;
  std::vector<FormedRafsi> Parts;  // one per component, in tanru order
};

// Forms the tanru's lujvo again, as FormAllLujvo forms them, and describes
// each entry of the candidate list that FormAllLujvo left for it, in the
// list's order.  The record's enumeration is left exhausted.
std::vector<FormedLujvo> DescribeCandidates(const ClusterTables& tables, TanruRecord& tanru,
                                            const CandidateList& candidates);

}  // namespace kv
