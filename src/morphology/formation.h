// The loop of FormAllLujvo done over the usable slots only.
//
// Whether a choice of rafsi is valid depends on each component alone, so the
// valid choices in odometer order are exactly the product of each
// component's valid slots, component 1 fastest.  The hyphen and cluster
// answers of each junction are worked out once per pair of slots, and the
// text of a lujvo is only put together when it is compared or kept.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv {

// Leaves the record, the list and both values as stepping the record through
// every choice with NextRafsiChoice, ChooseHyphens, AssembleLujvo,
// ScoreLujvo and InsertCandidate would; typed is compared ignoring case.
// Needs 1 to MaxTanruComponents components.
void FormEveryValidChoice(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                          const Text80& typed, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount);

}  // namespace kv
