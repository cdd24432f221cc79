#include "morphology/translation.h"

#include "base/text_utils.h"
#include "morphology/decomposition.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"

namespace kv {

void TranslateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error) {
  bool& errorFlag = error.ErrorFlag;
  Text80& errorText = error.ErrorText;
  work.TypedWordScore = 0;
  work.TypedWord = TrimRight(work.TypedWord);
  if (!errorFlag) ClassifyLetters(work.TypedWord, work.LetterPattern, errorFlag, errorText);
  if (!errorFlag) {
    SplitIntoRafsi(work.TypedWord, work.LetterPattern, work.tanru, MaxRafsiInTypedLujvo, errorFlag,
                   errorText);
  }
  if (!errorFlag) {
    FormAllLujvo(lexicon.clusters, work.tanru, work.candidates, work.TypedWord, work.TypedWordScore,
                 work.LujvoFormedCount);
  }
  if (!errorFlag && work.TypedWordScore == 0) {
    // The word has the shape of rafsi, but no lujvo the rules build from
    // them spells it (usually a wrong or missing hyphen).
    errorFlag = true;
    errorText = "Invalid form for lujvo";
  }
  if (!errorFlag) FillFromRafsi(work.tanru, lexicon.dictionary, lexicon.rafsiIndex, errorFlag, errorText);
}

}  // namespace kv
