#include "morphology/formed_lujvo.h"

#include "morphology/chosen_rafsi.h"
#include "morphology/construction.h"

namespace kv {

namespace {

FormedLujvo DescribeChoice(const TanruRecord& tanru) {
  FormedLujvo lujvo;
  lujvo.Word = tanru.Lujvo;
  lujvo.Score = tanru.Score;
  lujvo.Terms = ScoreTermsOf(tanru);
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    lujvo.Parts.push_back({ChosenRafsi(c), ChosenForm(c), c.Hyphen});
  }
  return lujvo;
}

}  // namespace

std::vector<FormedLujvo> DescribeCandidates(const ClusterTables& tables, TanruRecord& tanru,
                                            const CandidateList& candidates) {
  std::vector<FormedLujvo> described(static_cast<std::size_t>(candidates.Count));
  std::vector<bool> done(described.size(), false);
  tanru.Components[1].ChosenSlot = 0;
  bool exhausted = false;
  for (;;) {
    NextRafsiChoice(tanru, exhausted);
    if (exhausted) break;
    ChooseHyphens(tables, tanru);
    AssembleLujvo(tanru);
    ScoreLujvo(tanru);
    // Equal words of equal score entered the list in the order they were
    // formed, so the first entry not yet described is this one.
    for (std::size_t j = 0; j < described.size(); ++j) {
      if (done[j] || candidates.Scores[j + 1] != tanru.Score || candidates.Words[j + 1] != tanru.Lujvo)
        continue;
      described[j] = DescribeChoice(tanru);
      done[j] = true;
      break;
    }
  }
  return described;
}

}  // namespace kv
