// Forming every lujvo of a tanru, scoring it and keeping the 32 best.
//
// Whether a choice of rafsi is valid depends on each component alone, so the
// valid choices in the odometer's order (component 1 turning fastest) are
// exactly the product of each component's valid slots.  The hyphen and
// cluster answers of each junction are worked out once per pair of slots,
// and the text of a lujvo is only put together when it is compared or kept.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv {

// Forms, scores, counts and ranks every lujvo of the tanru, each entry of
// the list with its makeup.  Sets lujvoFormedCount; sets typedWordScore
// when a formed lujvo equals typedWord ignoring letter case.  The record is
// left as stepping the odometer through every choice leaves it: ChosenSlot
// 1 everywhere but 5 in the last component, the hyphens, Lujvo and Score of
// the last lujvo formed.
void FormAllLujvo(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                  const Text80& typedWord, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount);

// Whether the tanru forms any lujvo at all.  Leaves ChosenSlot as the
// odometer leaves it when started afresh (first ChosenSlot 0) and stepped
// once: at the first valid choice, each component at its first valid slot;
// or, when there is none, at 1 everywhere but 5 in the last component.
bool FirstValidChoice(TanruRecord& tanru);

}  // namespace kv
