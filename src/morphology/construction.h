// Turning one choice of rafsi into one lujvo: stepping through the choices,
// setting the hyphens, assembling the text.
#pragma once

#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv {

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

}  // namespace kv
