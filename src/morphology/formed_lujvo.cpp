/*
 * Turns the compact makeups kept with ranked lujvo back into readable parts and score terms:
 * DescribeCandidates walks the list, calling FormedTerms once per entry and FormedPart once per
 * component.
 */
#include "morphology/formed_lujvo.h"

#include "morphology/chosen_rafsi.h"

namespace kv {

FormedRafsi FormedPart(const TanruRecord& tanru, const LujvoMakeup& makeup, int i) {
  const TanruComponent& c = tanru.Components[i];
  Text1 hyphen = c.Hyphen;
  // Junction hyphens belong to each listed lujvo, so they come from its makeup, where NUL means
  // none.
  if (i < tanru.Count) {
    const char h = makeup.Hyphen(i);
    hyphen = h == '\0' ? std::string_view() : std::string_view(&h, 1);
  }
  const std::uint8_t slot = makeup.Slot(i);
  // The slot is checked before it indexes Rafsi and Form; an unusable one yields an empty rafsi
  // but keeps the hyphen.
  if (!IsUsableSlot(slot)) return {Text5(), FormEmpty, hyphen};
  return {c.Rafsi[slot], c.Form[slot], hyphen};
}

ScoreTerms FormedTerms(const TanruRecord& tanru, const CandidateList& candidates, int j) {
  const auto k = static_cast<std::size_t>(j);
  return TermsOf(tanru, candidates.Makeups[k], candidates.Words[k].size());
}

std::vector<FormedLujvo> DescribeCandidates(const TanruRecord& tanru, const CandidateList& candidates) {
  std::vector<FormedLujvo> described(static_cast<std::size_t>(candidates.Count));
  for (int j = 1; j <= candidates.Count; ++j) {
    // The list counts from 1, so entry 1 fills described[0].
    FormedLujvo& lujvo = described[static_cast<std::size_t>(j - 1)];
    lujvo.Word = candidates.Words[static_cast<std::size_t>(j)];
    lujvo.Score = candidates.Scores[static_cast<std::size_t>(j)];
    lujvo.Terms = FormedTerms(tanru, candidates, j);
    for (int i = 1; i <= tanru.Count && i <= MaxTanruComponents; ++i) {
      lujvo.Parts.push_back(FormedPart(tanru, candidates.Makeups[static_cast<std::size_t>(j)], i));
    }
  }
  return described;
}

}  // namespace kv
