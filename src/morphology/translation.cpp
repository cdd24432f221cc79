#include "morphology/translation.h"

#include "base/text_utils.h"
#include "morphology/decomposition.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"

namespace kv {

void TranslateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error) {
  work.TypedWordScore = 0;
  std::size_t length = work.TypedWord.size();
  while (length > 0 && IsBlank(work.TypedWord[length - 1])) --length;
  work.TypedWord.Truncate(length);
  if (!error.ErrorFlag) ClassifyLetters(work.TypedWord, work.LetterPattern, error);
  if (!error.ErrorFlag)
    SplitIntoRafsi(work.TypedWord, work.LetterPattern, work.Tanru, MaxRafsiInTypedLujvo, error);
  if (!error.ErrorFlag) {
    FormAllLujvo(lexicon.clusters, work.Tanru, work.Candidates, work.TypedWord, work.TypedWordScore,
                 work.LujvoFormedCount);
  }
  if (!error.ErrorFlag && work.TypedWordScore == 0) {
    // The word has the shape of rafsi, but no lujvo the rules build from
    // them spells it (usually a wrong or missing hyphen).
    error.ErrorFlag = true;
    error.ErrorText = "Invalid form for lujvo";
  }
  if (!error.ErrorFlag) FillFromRafsi(work.Tanru, lexicon.dictionary, lexicon.rafsiIndex, error);
}

}  // namespace kv
