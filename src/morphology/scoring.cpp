#include "morphology/scoring.h"

#include "morphology/chosen_rafsi.h"

namespace kv {

ScoreTerms TermsOf(const TanruRecord& tanru, const LujvoMakeup& makeup, std::size_t length) {
  ScoreTerms terms;
  const int n = tanru.Count < MaxTanruComponents ? tanru.Count : MaxTanruComponents;
  for (int i = 1; i <= n; ++i) {
    const std::uint8_t slot = makeup.Slot(i);
    const RafsiFormInfo& form =
        FormInfo(IsUsableSlot(slot) ? tanru.Components[i].Form[slot] : std::uint8_t{FormEmpty});
    if (form.Apostrophe) ++terms.Apostrophes;
    if (i < tanru.Count ? makeup.Hyphen(i) != '\0' : !tanru.Components[i].Hyphen.empty()) ++terms.Hyphens;
    terms.FormWeights += form.Weight;
    terms.Vowels += form.Vowels;
  }
  terms.Length = static_cast<int>(length);
  return terms;
}

void InsertCandidate(CandidateList& candidates, std::int16_t score, const Text30& word,
                     const LujvoMakeup& makeup) {
  // Only a score above every entry that would be kept has a place; the list
  // is left alone otherwise rather than written past its end.
  const int count = candidates.Count;
  if (count == MaxCandidates && !(candidates.Scores[MaxCandidates] < score)) return;

  // The place is after the last entry that scores as much or more.  The
  // scores stand best first and the entries past Count hold 0, below any
  // score, so walking up from Count, moving each entry that scores less one
  // down (the last of a full list dropping off), stops where a walk down
  // from the top would, after fewer steps: new lujvo mostly land near the end.
  int above = count;
  for (; above >= 1 && candidates.Scores[static_cast<std::size_t>(above)] < score; --above) {
    if (above == MaxCandidates) continue;
    const auto from = static_cast<std::size_t>(above);
    candidates.Scores[from + 1] = candidates.Scores[from];
    candidates.Words[from + 1] = candidates.Words[from];
    candidates.Makeups[from + 1] = candidates.Makeups[from];
  }
  if (count < MaxCandidates) candidates.Count = static_cast<std::int16_t>(count + 1);
  const auto at = static_cast<std::size_t>(above) + 1;
  candidates.Scores[at] = score;
  candidates.Words[at] = word;
  candidates.Makeups[at] = makeup;
  candidates.Cutoff = candidates.Scores[MaxCandidates];
}

}  // namespace kv
