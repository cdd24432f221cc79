// The step-by-step construction of a lujvo, as the rules state it: stepping
// the odometer through the choices of rafsi one by one, setting the hyphens
// of each choice, assembling its text and scoring it.  The fast forming of
// morphology/formation.cpp is held against it.
#pragma once

#include <cstdint>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/formed_lujvo.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"

namespace kv::test {

// Moves the ChosenSlot odometer (component 1 fastest) to the next valid
// choice, or sets exhausted.  Never sets exhausted back to false.
void NextRafsiChoice(TanruRecord& tanru, bool& exhausted);

// Sets Hyphen of components 1 to Count - 1 for the current choice.
void ChooseHyphens(const ClusterTables& tables, TanruRecord& tanru);

// Junction i (1 to Count - 1) after a CVC rafsi: does it need a "y"?
bool NeedsJunctionHyphen(const ClusterTables& tables, const TanruRecord& tanru, int i);

// For a lujvo that starts with a CVC rafsi: does that first rafsi need a "y"?
bool NeedsInitialCvcHyphen(const ClusterTables& tables, const TanruRecord& tanru);

// Lujvo := the chosen rafsi with their hyphens, at most 30 characters.
void AssembleLujvo(TanruRecord& tanru);

// The current choice as a makeup: each component's ChosenSlot and Hyphen
// (the last one's is the record's own); throws std::logic_error for a hyphen
// the rules never write.
LujvoMakeup MakeupOfChoice(const TanruRecord& tanru);

// The terms of the record's Lujvo for the current choice of rafsi.
ScoreTerms ScoreTermsOf(const TanruRecord& tanru);

// Score of the record's Lujvo for the current choice, into Score.
void ScoreLujvo(TanruRecord& tanru);

// Puts the record's Lujvo and Score in their place, with the current
// choice as its makeup; called only with a score above the list's Cutoff.
void InsertCandidate(CandidateList& candidates, const TanruRecord& tanru);

// The description of each entry of the list, found by forming the tanru's
// lujvo again step by step and matching each to its entry by score and
// word.  The record's enumeration is left exhausted.
std::vector<FormedLujvo> DescribeByFormingAgain(const ClusterTables& tables, TanruRecord& tanru,
                                                const CandidateList& candidates);

}  // namespace kv::test
