#include "morphology/scoring.h"

#include "morphology/chosen_rafsi.h"
#include "morphology/formation.h"

namespace kv {

ScoreTerms ScoreTermsOf(const TanruRecord& tanru) {
  ScoreTerms terms;
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const RafsiFormInfo& form = FormInfo(ChosenForm(c));
    if (form.Apostrophe) ++terms.Apostrophes;
    if (!c.Hyphen.empty()) ++terms.Hyphens;
    terms.FormWeights += form.Weight;
    terms.Vowels += form.Vowels;
  }
  terms.Length = static_cast<int>(tanru.Lujvo.size());
  return terms;
}

void ScoreLujvo(TanruRecord& tanru) {
  // With at least one letter per component, at most six components and at
  // most 30 letters, the sum lies between 1900 and 32082: 16 bits hold it.
  tanru.Score = static_cast<std::int16_t>(ScoreTermsOf(tanru).Score());
}

void InsertCandidate(CandidateList& candidates, const TanruRecord& tanru) {
  const std::int16_t score = tanru.Score;
  int place = 1;
  while (place <= MaxCandidates && !(candidates.Scores[static_cast<std::size_t>(place)] < score)) ++place;
  // Only a score above every entry that would be kept has a place; the list
  // is left alone otherwise rather than written past its end.
  if (place > MaxCandidates) return;

  if (candidates.Count < MaxCandidates) ++candidates.Count;
  for (int j = candidates.Count; j > place; --j) {
    candidates.Scores[static_cast<std::size_t>(j)] = candidates.Scores[static_cast<std::size_t>(j - 1)];
    candidates.Words[static_cast<std::size_t>(j)] = candidates.Words[static_cast<std::size_t>(j - 1)];
  }
  candidates.Scores[static_cast<std::size_t>(place)] = score;
  candidates.Words[static_cast<std::size_t>(place)] = tanru.Lujvo;
  candidates.Cutoff = candidates.Scores[MaxCandidates];
}

void FormAllLujvo(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                  const Text80& typedWord, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount) {
  tanru.Components[1].ChosenSlot = 0;
  lujvoFormedCount = 0;
  // No component: nothing to choose.  A record holds at most six.
  if (tanru.Count < 1 || tanru.Count > MaxTanruComponents) return;
  FormEveryValidChoice(tables, tanru, candidates, typedWord, typedWordScore, lujvoFormedCount);
}

}  // namespace kv
