// What a listed lujvo is made of: its rafsi with their forms, the hyphen
// after each, and the terms of its score, read off the makeup that the
// forming kept with it, for front ends that explain the ranking rather than
// only show it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/short_string.h"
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

// Component i (1 to Count) of the lujvo of this makeup of the tanru; the
// last one's hyphen is the record's.
FormedRafsi FormedPart(const TanruRecord& tanru, const LujvoMakeup& makeup, int i);

// The terms of entry j (1 to Count) of the list FormAllLujvo left for the tanru.
ScoreTerms FormedTerms(const TanruRecord& tanru, const CandidateList& candidates, int j);

// Every entry of the list that FormAllLujvo formed from an empty one for
// the tanru, in the list's order.
std::vector<FormedLujvo> DescribeCandidates(const TanruRecord& tanru, const CandidateList& candidates);

}  // namespace kv
