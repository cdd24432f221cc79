#include "support/construction.h"

#include <stdexcept>

#include "morphology/chosen_rafsi.h"

namespace kv::test {

namespace {

bool ValidChoice(const TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    if (!SlotHoldsRafsi(ChosenRafsi(c))) return false;
    const std::uint8_t form = ChosenForm(c);
    if (i < tanru.Count) {
      // A five-letter form may only end a lujvo.
      if (form == FormCVCCV || form == FormCCVCV) return false;
    } else if (form == FormCVC || form == FormCVCC || form == FormCCVC) {
      return false;  // a lujvo may not end in a consonant
    }
  }
  return true;
}

// The cluster probes are made of single letters; a letter beyond the end
// of a rafsi reads as NUL, which matches no entry.
bool PermissiblePair(const ClusterTables& tables, char a, char b) {
  const char pair[2] = {a, b};
  return IsPermissibleInitial(tables, std::string_view(pair, 2));
}

}  // namespace

void NextRafsiChoice(TanruRecord& tanru, bool& exhausted) {
  // With no component the odometer has no digit to turn; without this the
  // empty choice would count as valid on every call and never run out.
  if (tanru.Count < 1) {
    exhausted = true;
    return;
  }
  if (tanru.Components[1].ChosenSlot == 0) {
    for (int i = 1; i <= tanru.Count; ++i) tanru.Components[i].ChosenSlot = 1;
    if (ValidChoice(tanru)) return;
  }
  for (;;) {
    int i = 1;
    for (;;) {
      TanruComponent& c = tanru.Components[i];
      if (c.ChosenSlot < RafsiSlotCount) {
        ++c.ChosenSlot;
        break;
      }
      if (i == tanru.Count) {
        exhausted = true;
        return;
      }
      c.ChosenSlot = 1;
      ++i;
    }
    if (ValidChoice(tanru)) return;
  }
}

void ChooseHyphens(const ClusterTables& tables, TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    TanruComponent& c = tanru.Components[i];
    c.Hyphen.Clear();
    switch (ChosenForm(c)) {
      case FormCVC:
        if (NeedsJunctionHyphen(tables, tanru, i)) c.Hyphen = "y";
        break;
      case FormCVV:
      case FormCVhV:
        // Only a first CVV or CV'V takes a hyphen, and not before a final CCV.
        if (i == 1 && (tanru.Count > 2 || ChosenForm(tanru.Components[2]) != FormCCV)) {
          c.Hyphen = ChosenRafsi(tanru.Components[2]).At1(1) == 'r' ? "n" : "r";
        }
        break;
      case FormCVCC:
      case FormCCVC: c.Hyphen = "y"; break;
      default: break;
    }
  }
  if (tanru.Count >= 1 && ChosenForm(tanru.Components[1]) == FormCVC &&
      NeedsInitialCvcHyphen(tables, tanru)) {
    tanru.Components[1].Hyphen = "y";
  }
}

bool NeedsJunctionHyphen(const ClusterTables& tables, const TanruRecord& tanru, int i) {
  const Text5 a = ChosenRafsi(tanru.Components[i]);
  const Text5 b = ChosenRafsi(tanru.Components[i + 1]);
  const char pair[2] = {a.At1(3), b.At1(1)};
  const char triple[3] = {a.At1(3), b.At1(1), b.At1(2)};
  return ClusterForbidden(tables, std::string_view(pair, 2)) ||
         ClusterForbidden(tables, std::string_view(triple, 3));
}

bool NeedsInitialCvcHyphen(const ClusterTables& tables, const TanruRecord& tanru) {
  bool chainIntact = true;
  bool result = false;
  for (int i = 1; i <= tanru.Count - 1 && chainIntact && !result; ++i) {
    const TanruComponent& c = tanru.Components[i];
    // NOLINTNEXTLINE(bugprone-branch-clone): the rule's order: not CVC, a "y", no initial pair
    if (ChosenForm(c) != FormCVC) {
      chainIntact = false;
    } else if (i > 1 && c.Hyphen == "y") {
      result = true;
    } else if (!PermissiblePair(tables, ChosenRafsi(c).At1(3), ChosenRafsi(tanru.Components[i + 1]).At1(1))) {
      chainIntact = false;
    }
  }
  if (chainIntact && !result && tanru.Count >= 1) {
    const TanruComponent& last = tanru.Components[tanru.Count];
    if (ChosenForm(last) == FormCVCCV) {
      const Text5 rafsi = ChosenRafsi(last);
      result = PermissiblePair(tables, rafsi.At1(3), rafsi.At1(4));
    }
  }
  return result;
}

void AssembleLujvo(TanruRecord& tanru) {
  tanru.Lujvo.Clear();
  if (tanru.Count < 1) return;
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    const TanruComponent& c = tanru.Components[i];
    tanru.Lujvo.Append(ChosenRafsi(c));
    tanru.Lujvo.Append(c.Hyphen);
  }
  tanru.Lujvo.Append(ChosenRafsi(tanru.Components[tanru.Count]));
}

LujvoMakeup MakeupOfChoice(const TanruRecord& tanru) {
  LujvoMakeup makeup;
  for (int i = 1; i <= tanru.Count && i <= MaxTanruComponents; ++i) {
    const TanruComponent& c = tanru.Components[i];
    char hyphen = '\0';
    if (i < tanru.Count && !c.Hyphen.empty()) {
      hyphen = c.Hyphen[0];
      // A makeup holds only the hyphens the rules write.
      if (hyphen != 'y' && hyphen != 'r' && hyphen != 'n')
        throw std::logic_error("a hyphen the rules never write");
    }
    makeup.Set(i, c.ChosenSlot, hyphen);
  }
  return makeup;
}

ScoreTerms ScoreTermsOf(const TanruRecord& tanru) {
  return TermsOf(tanru, MakeupOfChoice(tanru), tanru.Lujvo.size());
}

void ScoreLujvo(TanruRecord& tanru) {
  // With at least one letter per component, at most six components and at
  // most 30 letters, the sum lies between 1900 and 32082: 16 bits hold it.
  tanru.Score = static_cast<std::int16_t>(ScoreTermsOf(tanru).Score());
}

void InsertCandidate(CandidateList& candidates, const TanruRecord& tanru) {
  kv::InsertCandidate(candidates, tanru.Score, tanru.Lujvo, MakeupOfChoice(tanru));
}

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

std::vector<FormedLujvo> DescribeByFormingAgain(const ClusterTables& tables, TanruRecord& tanru,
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

}  // namespace kv::test
