#include "morphology/translation.h"

#include "base/text_utils.h"
#include "morphology/decomposition.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"

namespace kv {

void TranslateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error) {
  bool& errorFlag = error.ErrorFlag;
  Text80& errorText = error.ErrorText;
  work.TypedWordScore = 0;
  std::size_t length = work.TypedWord.size();
  while (length > 0 && IsBlank(work.TypedWord[length - 1])) --length;
  work.TypedWord.Truncate(length);
  if (!errorFlag) ClassifyLetters(work.TypedWord, work.LetterPattern, errorFlag, errorText);
  if (!errorFlag) {
    SplitIntoRafsi(work.TypedWord, work.LetterPattern, work.Tanru, MaxRafsiInTypedLujvo, errorFlag,
                   errorText);
  }
  if (!errorFlag) {
    FormAllLujvo(lexicon.clusters, work.Tanru, work.Candidates, work.TypedWord, work.TypedWordScore,
                 work.LujvoFormedCount);
  }
  if (!errorFlag && work.TypedWordScore == 0) {
    // The word has the shape of rafsi, but no lujvo the rules build from
    // them spells it (usually a wrong or missing hyphen).
    errorFlag = true;
    errorText = "Invalid form for lujvo";
  }
  if (!errorFlag) FillFromRafsi(work.Tanru, lexicon.dictionary, lexicon.rafsiIndex, errorFlag, errorText);
}

}  // namespace kv
