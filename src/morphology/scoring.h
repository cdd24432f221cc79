// Scoring every lujvo of a tanru and keeping the 32 best.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv {

// Score of the record's Lujvo for the current choice, into Score.
void ScoreLujvo(TanruRecord& tanru);

// Puts the record's Lujvo and Score in their place; called only with a
// score above the list's Cutoff.
void InsertCandidate(CandidateList& candidates, const TanruRecord& tanru);

// Forms, scores, counts and ranks every lujvo of the tanru.  Sets
// lujvoFormedCount; sets typedWordScore when a formed lujvo equals
// typedWord ignoring letter case.
void FormAllLujvo(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                  const Text80& typedWord, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount);

}  // namespace kv
