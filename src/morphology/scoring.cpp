#include "morphology/scoring.h"

#include "morphology/chosen_rafsi.h"

namespace kv {

ScoreTerms TermsOf(const TanruRecord& tanru, const LujvoMakeup& makeup, std::size_t length) {
  ScoreTerms terms;
  for (int i = 1; i <= tanru.Count && i <= MaxTanruComponents; ++i) {
    const std::uint8_t slot = makeup.Slots[i];
    const RafsiFormInfo& form =
        FormInfo(IsUsableSlot(slot) ? tanru.Components[i].Form[slot] : std::uint8_t{FormEmpty});
    if (form.Apostrophe) ++terms.Apostrophes;
    if (!makeup.Hyphens[i].empty()) ++terms.Hyphens;
    terms.FormWeights += form.Weight;
    terms.Vowels += form.Vowels;
  }
  terms.Length = static_cast<int>(length);
  return terms;
}

void InsertCandidate(CandidateList& candidates, std::int16_t score, const Text30& word,
                     const LujvoMakeup& makeup) {
  int place = 1;
  while (place <= MaxCandidates && !(candidates.Scores[static_cast<std::size_t>(place)] < score)) ++place;
  // Only a score above every entry that would be kept has a place; the list
  // is left alone otherwise rather than written past its end.
  if (place > MaxCandidates) return;

  if (candidates.Count < MaxCandidates) ++candidates.Count;
  for (int j = candidates.Count; j > place; --j) {
    const auto to = static_cast<std::size_t>(j);
    candidates.Scores[to] = candidates.Scores[to - 1];
    candidates.Words[to] = candidates.Words[to - 1];
    candidates.Makeups[to] = candidates.Makeups[to - 1];
  }
  const auto at = static_cast<std::size_t>(place);
  candidates.Scores[at] = score;
  candidates.Words[at] = word;
  candidates.Makeups[at] = makeup;
  candidates.Cutoff = candidates.Scores[MaxCandidates];
}

}  // namespace kv
