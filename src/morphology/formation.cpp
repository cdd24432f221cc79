#include "morphology/formation.h"

#include <algorithm>
#include <array>

#include "base/text_utils.h"
#include "morphology/scoring.h"

namespace kv {

namespace {

constexpr int MaxLujvoLength = static_cast<int>(Text30::Capacity);
constexpr std::size_t RafsiLetters = Text5::Capacity;

// Left without initialisers: a turn builds these afresh for every tanru,
// and every field is set where one is made.
struct SlotChoice {
  std::uint32_t part;  // its number in the component, 1 to 5, as a part of the makeup
  std::uint8_t form;
  int length;
  std::array<char, RafsiLetters> letters;  // NUL past the end
  int points;                              // what the form adds to the score: apostrophe, weight, vowels
};

struct ComponentChoices {
  std::array<SlotChoice, RafsiSlotCount> slots;  // the first count are set
  int count;
};

int FormPoints(std::uint8_t code) {
  const RafsiFormInfo& form = FormInfo(code);
  return ScoreTerms::PointsForApostrophes(form.Apostrophe ? 1 : 0) +
         ScoreTerms::PointsForFormWeights(form.Weight) + ScoreTerms::PointsForVowels(form.Vowels);
}

// A slot may stand in a lujvo when it holds a rafsi; a five-letter form only
// at the end, a form that ends in a consonant never there.
inline bool ValidSlot(const TanruComponent& c, std::size_t k, bool last) {
  if (!SlotHoldsRafsi(c.Rafsi[k])) return false;
  const std::uint8_t form = c.Form[k];
  if (last) return form != FormCVC && form != FormCVCC && form != FormCCVC;
  return form != FormCVCCV && form != FormCCVCV;
}

// The slots a component may contribute, in slot order.
void ValidSlots(const TanruComponent& c, int i, bool last, ComponentChoices& out) {
  out.count = 0;
  for (int k = 1; k <= RafsiSlotCount; ++k) {
    if (!ValidSlot(c, static_cast<std::size_t>(k), last)) continue;
    const Text5& rafsi = c.Rafsi[static_cast<std::size_t>(k)];
    const std::uint8_t form = c.Form[static_cast<std::size_t>(k)];
    SlotChoice& s = out.slots[static_cast<std::size_t>(out.count++)];
    s.part = LujvoMakeup::Part(i, static_cast<std::uint8_t>(k), '\0');
    s.form = form;
    s.length = static_cast<int>(rafsi.size());
    for (std::size_t j = 0; j < RafsiLetters; ++j) s.letters[j] = rafsi.At1(j + 1);
    s.points = FormPoints(form);
  }
}

// What one junction contributes, for one slot on each side.
struct Junction {
  char hyphen;         // before the first CVC's own test; NUL for none
  bool initialPair;    // last letter of the left rafsi, first of the right
  std::uint32_t part;  // the left slot and the hyphen, as a part of the makeup
};

using JunctionTable = std::array<std::array<Junction, RafsiSlotCount>, RafsiSlotCount>;

Junction JunctionOf(const ClusterProbeSets& sets, int i, int count, const SlotChoice& a,
                    const SlotChoice& b) {
  Junction j{'\0', false, 0};
  switch (a.form) {
    case FormCVC:
      if (InPairSet(sets.ForbiddenPairs, a.letters[2], b.letters[0]) ||
          InTripleSet(sets, a.letters[2], b.letters[0], b.letters[1])) {
        j.hyphen = 'y';
      }
      j.initialPair = InPairSet(sets.InitialPairs, a.letters[2], b.letters[0]);
      break;
    case FormCVV:
    case FormCVhV:
      if (i == 1 && (count > 2 || b.form != FormCCV)) j.hyphen = b.letters[0] == 'r' ? 'n' : 'r';
      break;
    case FormCVCC:
    case FormCCVC: j.hyphen = 'y'; break;
    default: break;
  }
  j.part = a.part | LujvoMakeup::Part(i, 0, j.hyphen);
  return j;
}

struct Choice {
  std::array<char, MaxTanruComponents + 1> hyphens{};  // 1-based; '\0' for none
  int length = 0;                                      // before the cut to 30
  int score = 0;
};

void FormEveryValidChoice(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                          const Text80& typed, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount) {
  const int n = tanru.Count;

  std::array<ComponentChoices, MaxTanruComponents + 1> comps;
  for (int i = 1; i <= n; ++i) {
    ValidSlots(tanru.Components[i], i, i == n, comps[static_cast<std::size_t>(i)]);
  }

  // Stepping through every choice leaves the odometer here, whatever was formed.
  for (int i = 1; i < n; ++i) tanru.Components[i].ChosenSlot = 1;
  tanru.Components[n].ChosenSlot = RafsiSlotCount;

  for (int i = 1; i <= n; ++i) {
    if (comps[static_cast<std::size_t>(i)].count == 0) return;
  }

  std::array<JunctionTable, MaxTanruComponents> junctions;  // junction i at [i]
  for (int i = 1; i < n; ++i) {
    const ComponentChoices& left = comps[static_cast<std::size_t>(i)];
    const ComponentChoices& right = comps[static_cast<std::size_t>(i) + 1];
    for (int a = 0; a < left.count; ++a) {
      for (int b = 0; b < right.count; ++b) {
        junctions[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            JunctionOf(tables.Probes(), i, n, left.slots[static_cast<std::size_t>(a)],
                       right.slots[static_cast<std::size_t>(b)]);
      }
    }
  }
  // The last component's hyphen is never written, but the score counts it.
  const int staleHyphens = tanru.Components[n].Hyphen.empty() ? 0 : 1;

  std::array<int, MaxTanruComponents + 1> at{};  // the index into each component's valid slots
  const auto slot = [&](int i) -> const SlotChoice& {
    return comps[static_cast<std::size_t>(i)]
        .slots[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])];
  };
  const auto junction = [&](int i) -> const Junction& {
    return junctions[static_cast<std::size_t>(i)][static_cast<std::size_t>(at[static_cast<std::size_t>(i)])]
                    [static_cast<std::size_t>(at[static_cast<std::size_t>(i) + 1])];
  };

  // The odometer turns component 1 on every step and the others seldom, so
  // what components 2 to n and their junctions give is worked out once for
  // all the choices of component 1 that go with them.
  struct Rest {
    int length = 0;
    int points = 0;
    int hyphens = 0;      // the last component's stale one too
    bool firstY = false;  // a first CVC joined by an initial pair takes a "y"
  };
  Rest rest;
  const auto evaluateRest = [&](Choice& choice) {
    rest = Rest{0, 0, staleHyphens, false};
    for (int i = 2; i <= n; ++i) {
      const SlotChoice& s = slot(i);
      rest.length += s.length;
      rest.points += s.points;
      if (i < n) {
        const char h = junction(i).hyphen;
        choice.hyphens[static_cast<std::size_t>(i)] = h;
        if (h != '\0') {
          ++rest.length;
          ++rest.hyphens;
        }
      }
    }
    // A lujvo that opens with a chain of CVC rafsi joined by initial pairs,
    // reaching a later CVC with its own "y" or a final CVCCV whose middle
    // pair is an initial one, takes a "y" after its first rafsi: the chain
    // from component 2 on, the first CVC and its own junction aside.
    bool chainIntact = true;
    bool result = false;
    for (int i = 2; i < n && chainIntact && !result; ++i) {
      // NOLINTNEXTLINE(bugprone-branch-clone): the rule's order: not CVC, a "y", no initial pair
      if (slot(i).form != FormCVC) {
        chainIntact = false;
      } else if (choice.hyphens[static_cast<std::size_t>(i)] == 'y') {
        result = true;
      } else if (!junction(i).initialPair) {
        chainIntact = false;
      }
    }
    if (chainIntact && !result && n > 1 && slot(n).form == FormCVCCV) {
      result = InPairSet(tables.Probes().InitialPairs, slot(n).letters[2], slot(n).letters[3]);
    }
    rest.firstY = result;
  };
  const auto evaluate = [&](Choice& choice) {
    const SlotChoice& first = slot(1);
    int length = rest.length + first.length;
    int hyphens = rest.hyphens;
    if (n > 1) {
      const Junction& j = junction(1);
      char h = j.hyphen;
      if (first.form == FormCVC && j.initialPair && rest.firstY) h = 'y';
      choice.hyphens[1] = h;
      if (h != '\0') {
        ++length;
        ++hyphens;
      }
    }
    choice.length = length;
    const int shown = length < MaxLujvoLength ? length : MaxLujvoLength;
    choice.score = rest.points + first.points + ScoreTerms::PointsForLength(shown) +
                   ScoreTerms::PointsForHyphens(hyphens);
  };

  const auto spell = [&](const Choice& choice, Text30& out) {
    // Each slot's five letters are copied at once and the next text written
    // over those past its length; the last five bytes are room for the last copy.
    char text[RafsiLetters * MaxTanruComponents + MaxTanruComponents + RafsiLetters];
    std::size_t used = 0;
    for (int i = 1; i <= n; ++i) {
      const SlotChoice& s = slot(i);
      std::copy_n(s.letters.data(), RafsiLetters, text + used);
      used += static_cast<std::size_t>(s.length);
      if (i < n && choice.hyphens[static_cast<std::size_t>(i)] != '\0') {
        text[used++] = choice.hyphens[static_cast<std::size_t>(i)];
      }
    }
    out.Assign(std::string_view(text, used));
  };

  // Equal ignoring case: a to z against their capitals, every other byte as it is.
  const auto spellsTyped = [&](const Text30& word) {
    if (word.view() == typed.view()) return true;
    for (std::size_t k = 0; k < word.size(); ++k) {
      if (ToUpper(word[k]) != ToUpper(typed[k])) return false;
    }
    return true;
  };

  // What each kept lujvo is made of: the parts of its junctions and last
  // slot, and a "y" after the first rafsi where the first CVC takes its own
  // (its junction holds none or "y" already, which the same bits stand for).
  const std::uint32_t initialY = LujvoMakeup::Part(1, 0, 'y');
  const auto keep = [&](const Choice& choice, std::int16_t score, const Text30& word) {
    std::uint32_t parts = slot(n).part;
    for (int i = 1; i < n; ++i) parts |= junction(i).part;
    if (n > 1 && choice.hyphens[1] == 'y') parts |= initialY;
    InsertCandidate(candidates, score, word, LujvoMakeup::OfParts(parts));
  };

  Choice choice;
  Text30 word;
  bool spelled = false;  // word holds the choice last evaluated
  evaluateRest(choice);
  for (;;) {
    evaluate(choice);
    spelled = false;
    // At most 5^6 = 15625 choices, so the count stays within 16 bits.
    ++lujvoFormedCount;
    const auto score = static_cast<std::int16_t>(choice.score);
    const int shown = choice.length < MaxLujvoLength ? choice.length : MaxLujvoLength;
    if (static_cast<std::size_t>(shown) == typed.size()) {
      spell(choice, word);
      spelled = true;
      if (spellsTyped(word)) typedWordScore = score;
    }
    if (score > candidates.Cutoff) {
      if (!spelled) spell(choice, word);
      spelled = true;
      keep(choice, score, word);
    }

    int i = 1;
    while (i <= n && ++at[static_cast<std::size_t>(i)] == comps[static_cast<std::size_t>(i)].count) {
      at[static_cast<std::size_t>(i)] = 0;
      ++i;
    }
    if (i > n) break;
    if (i > 1) evaluateRest(choice);
  }

  // The record shows the last lujvo formed, the last valid slot of every
  // component: the choice evaluated last, still in choice.
  for (int i = 1; i <= n; ++i) at[static_cast<std::size_t>(i)] = comps[static_cast<std::size_t>(i)].count - 1;
  for (int i = 1; i < n; ++i) {
    const char h = choice.hyphens[static_cast<std::size_t>(i)];
    Text1& hyphen = tanru.Components[i].Hyphen;
    if (h == '\0') {
      hyphen.Clear();
    } else {
      hyphen = std::string_view(&h, 1);
    }
  }
  if (spelled) {
    tanru.Lujvo = word;
  } else {
    spell(choice, tanru.Lujvo);
  }
  tanru.Score = static_cast<std::int16_t>(choice.score);
}

}  // namespace

void FormAllLujvo(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                  const Text80& typedWord, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount) {
  tanru.Components[1].ChosenSlot = 0;
  lujvoFormedCount = 0;
  // No component: nothing to choose.  A record holds at most six.
  if (tanru.Count < 1 || tanru.Count > MaxTanruComponents) return;
  FormEveryValidChoice(tables, tanru, candidates, typedWord, typedWordScore, lujvoFormedCount);
}

bool FirstValidChoice(TanruRecord& tanru) {
  const int n = tanru.Count;
  if (n < 1) return false;
  const int last = n < MaxTanruComponents ? n : MaxTanruComponents;
  std::array<std::uint8_t, MaxTanruComponents + 1> first{};
  bool found = true;
  for (int i = 1; i <= last && found; ++i) {
    const TanruComponent& c = tanru.Components[i];
    std::uint8_t k = 1;
    while (k <= RafsiSlotCount && !ValidSlot(c, k, i == n)) ++k;
    found = k <= RafsiSlotCount;
    first[static_cast<std::size_t>(i)] = k;
  }
  for (int i = 1; i <= last; ++i) {
    tanru.Components[i].ChosenSlot =
        found ? first[static_cast<std::size_t>(i)] : static_cast<std::uint8_t>(i == n ? RafsiSlotCount : 1);
  }
  return found;
}

}  // namespace kv
