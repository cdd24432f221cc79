#include "morphology/translation.h"

#include "morphology/decomposition.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "shell/text_utils.h"

namespace kv {

void TranslateLujvo(const ClusterTables& tables, const Dictionary& dictionary, const RafsiIndex& index,
                    Text80& typedWord, Text80& letterPattern, TanruRecord& tanru,
                    CandidateList& candidates, std::int16_t& typedWordScore,
                    std::int16_t& lujvoFormedCount, bool& errorFlag, Text80& errorText) {
  typedWordScore = 0;
  typedWord = TrimRight(typedWord);
  if (!errorFlag) ClassifyLetters(typedWord, letterPattern, errorFlag, errorText);
  if (!errorFlag) SplitIntoRafsi(typedWord, letterPattern, tanru, MaxRafsiInTypedLujvo, errorFlag, errorText);
  if (!errorFlag) FormAllLujvo(tables, tanru, candidates, typedWord, typedWordScore, lujvoFormedCount);
  if (!errorFlag && typedWordScore == 0) {
    // The word has the shape of rafsi, but no lujvo the rules build from
    // them spells it (usually a wrong or missing hyphen).
    errorFlag = true;
    errorText = "Invalid form for lujvo";
  }
  if (!errorFlag) FillFromRafsi(tanru, dictionary, index, errorFlag, errorText);
}

}  // namespace kv
