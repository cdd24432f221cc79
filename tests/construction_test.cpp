// The step-by-step construction that the fast forming is held against.
#include "support/construction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_records.h"

namespace kv {
namespace {

using test::AssembleLujvo;
using test::ChooseHyphens;
using test::Chosen;
using test::Component;
using test::NeedsJunctionHyphen;
using test::NextRafsiChoice;
using test::Tanru;

using test::Tables;

// Gives one digit per component, reading Components from index 1. This holds only while a slot
// number is a single digit.
std::string Slots(const TanruRecord& t) {
  std::string s;
  for (int i = 1; i <= t.Count; ++i) s += static_cast<char>('0' + t.Components[i].ChosenSlot);
  return s;
}

// Every choice NextRafsiChoice returns, as the chosen slots, component 1 first.
std::vector<std::string> AllChoices(TanruRecord t) {
  // The record is taken by value, so the stepping never changes the caller's. ChosenSlot 0 in
  // component 1 is what makes the next call begin from the first choice; with slots left over from
  // an earlier run the list could start in the middle.
  std::vector<std::string> out;
  bool exhausted = false;
  t.Components[1].ChosenSlot = 0;
  // The bound turns an enumeration that never reports its end into a failure instead of a hang.
  // Six components of five usable slots have 5^6 = 15625 choices, which still fit below it.
  for (int guard = 0; guard < 20000; ++guard) {
    NextRafsiChoice(t, exhausted);
    // The flag is looked at before the slots are recorded, because the call that sets it brings no
    // new choice.
    if (exhausted) return out;
    out.push_back(Slots(t));
  }
  ADD_FAILURE() << "the enumeration did not end";
  return out;
}

TEST(NextRafsiChoice, TurnsLikeAnOdometerWithTheFirstComponentFastest) {
  // Five usable non-final forms, five forms that may end a lujvo.
  const TanruRecord t = Tanru({Component({{"bab", 1}, {"bla", 2}, {"bai", 3}, {"ba'i", 4}, {"babl", 5}}),
                               Component({{"bla", 2}, {"bai", 3}, {"ba'i", 4}, {"gerku", 7}, {"zdani", 8}})});
  // The expected order is 11, 21, 31, 41, 51, 12, 22 and so on up to 55: 25 choices, with the
  // second digit moving on only after the first has gone through all five.
  std::vector<std::string> expected;
  for (char second = '1'; second <= '5'; ++second)
    for (char first = '1'; first <= '5'; ++first) expected.push_back(std::string{first, second});
  EXPECT_EQ(AllChoices(t), expected);
}

struct ChoiceCase {
  const char* name;
  TanruRecord tanru;
  std::vector<std::string> choices;
};

// The blank slots of the first row carry ordinary form codes, so it is their letters that must
// rule them out: only slot 2 is left in front and slots 1 and 3 at the end, giving 21 and 23. In
// the second row forms 7 and 8 are barred in front and forms 1, 5 and 6 at the end, so slots 3, 4
// and 5 each pair with slot 4.
TEST(NextRafsiChoice, SkipsInvalidChoices) {
  const ChoiceCase cases[] = {
      {"blank and empty slots are unusable",
       Tanru({Component({{"   ", 1}, {"bla", 2}, {"", 2}, {"    ", 5}, {"     ", 7}}),
              Component({{"bai", 3}, {"     ", 7}, {"gerku", 7}})}),
       {"21", "23"}},
      {"a five-letter form only at the end, a consonant form never at the end",
       Tanru({Component({{"gerku", 7}, {"zdani", 8}, {"ger", 1}, {"gerk", 5}, {"zdan", 6}}),
              Component({{"ger", 1}, {"gerk", 5}, {"zdan", 6}, {"gei", 3}})}),
       {"34", "44", "54"}},
      {"a component of blank slots only: nothing at all",
       Tanru({Component({{"bla", 2}}),
              Component({{"   ", 1}, {"   ", 2}, {"", 0}, {"    ", 5}, {"     ", 7}})}),
       {}},
      {"a last component of consonant forms only: nothing",
       Tanru({Component({{"bla", 2}}),
              Component({{"ger", 1}, {"dan", 1}, {"", 0}, {"gerk", 5}, {"     ", 0}})}),
       {}},
      {"one component holding a gismu form: exactly one", Tanru({Component({{"gerku", 7}})}), {"1"}},
      {"one component holding a CVC rafsi: none", Tanru({Component({{"ger", 1}})}), {}},
      {"no components: none", Tanru({}), {}},
      {"three components, slot 3 of the middle skipped",
       Tanru({Component({{"bla", 2}}), Component({{"bai", 3}, {"   ", 0}, {"bab", 1}}),
              Component({{"bai", 3}})}),
       {"111", "131"}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AllChoices(c.tanru), c.choices);
  }
}

// NextRafsiChoice only ever raises the flag. A caller who wants to enumerate again must therefore
// do two things: set the slot of component 1 to 0 and pass a flag that is false.
TEST(NextRafsiChoice, NeverSetsExhaustedBackAndRestartsFromZero) {
  TanruRecord t = Tanru({Component({{"bla", 2}}), Component({{"bai", 3}})});
  bool exhausted = false;
  NextRafsiChoice(t, exhausted);
  EXPECT_FALSE(exhausted);
  EXPECT_EQ(Slots(t), "11");
  NextRafsiChoice(t, exhausted);
  EXPECT_TRUE(exhausted);
  NextRafsiChoice(t, exhausted);
  EXPECT_TRUE(exhausted);
  t.Components[1].ChosenSlot = 0;
  bool again = false;
  NextRafsiChoice(t, again);
  EXPECT_FALSE(again);
  EXPECT_EQ(Slots(t), "11");
}

// The tanru comes with its slots already chosen. The hyphens are judged by the word they produce,
// so one string shows both which letter was inserted and where.
struct HyphenCase {
  const char* name;
  TanruRecord tanru;
  const char* lujvo;
};

// The number beside each rafsi is its form: 1 CVC, 2 CCV, 3 CVV, 4 CV'V, 5 CVCC, 6 CCVC, 7 CVCCV,
// 8 CCVCV. The rows on the first CVC guard against a word that falls apart: pasmabru could be
// heard as pa smabru, since sm and br may both begin a syllable, so it takes a y. In caslamgu the
// pair mg may not, and no y is needed.
TEST(ChooseHyphens, PutsEachHyphenWhereTheRulesCallForIt) {
  const HyphenCase cases[] = {
      // First CVV or CV'V.
      {"CVV before a final CCV: none", Chosen({{"sai", 3}, {"bla", 2}}), "saibla"},
      {"CVV before a final CVV: r", Chosen({{"sai", 3}, {"bai", 3}}), "sairbai"},
      {"CVV before a final gismu: r", Chosen({{"sai", 3}, {"gerku", 7}}), "sairgerku"},
      {"CVV before a final rafsi in r: n", Chosen({{"sai", 3}, {"rai", 3}}), "sainrai"},
      {"CV'V before a final gismu: r", Chosen({{"ba'i", 4}, {"zdani", 8}}), "ba'irzdani"},
      {"CV'V before a final CCV: none", Chosen({{"ba'i", 4}, {"bla", 2}}), "ba'ibla"},
      {"a capital R is not an r", Chosen({{"sai", 3}, {"RAI", 3}}), "sairRAI"},
      {"three components: a first CVV always takes one", Chosen({{"sai", 3}, {"bla", 2}, {"bai", 3}}),
       "sairblabai"},
      {"three components, next in r: n", Chosen({{"sai", 3}, {"rol", 1}, {"bai", 3}}), "sainrolbai"},
      {"a later CVV takes none", Chosen({{"bla", 2}, {"sai", 3}, {"bai", 3}}), "blasaibai"},
      {"a later CV'V takes none", Chosen({{"bla", 2}, {"ba'i", 4}, {"gerku", 7}}), "blaba'igerku"},
      // Four-letter rafsi.
      {"CVCC: y", Chosen({{"bank", 5}, {"bai", 3}}), "bankybai"},
      {"CCVC: y", Chosen({{"brod", 6}, {"gerku", 7}}), "brodygerku"},
      {"CVCC in the middle: y", Chosen({{"bla", 2}, {"bank", 5}, {"bai", 3}}), "blabankybai"},
      {"CCV: none", Chosen({{"bla", 2}, {"bai", 3}}), "blabai"},
      // CVC at a junction.
      {"CVC + b...: y (bb)", Chosen({{"bab", 1}, {"bai", 3}}), "babybai"},
      {"CVC + s...: y (bs)", Chosen({{"zab", 1}, {"sai", 3}}), "zabysai"},
      {"CVC + dj...: y (ndj)", Chosen({{"ban", 1}, {"djo", 2}}), "banydjo"},
      {"CVC + tc...: y (ntc)", Chosen({{"ban", 1}, {"tci", 2}}), "banytci"},
      {"CVC + da...: none (nd is allowed)", Chosen({{"ban", 1}, {"dai", 3}}), "bandai"},
      {"CVC + la...: none", Chosen({{"ger", 1}, {"lai", 3}}), "gerlai"},
      {"capitals are not matched", Chosen({{"BAB", 1}, {"BAI", 3}}), "BABBAI"},
      // The first CVC.
      {"CVC + CVCCV, join and middle permissible: y", Chosen({{"pas", 1}, {"mabru", 7}}), "pasymabru"},
      {"CVC + CVCCV, middle not permissible: none", Chosen({{"cas", 1}, {"lamgu", 7}}), "caslamgu"},
      {"CVC + CCVCV: none", Chosen({{"cas", 1}, {"platu", 8}}), "casplatu"},
      {"CVC + CVCCV, join not permissible: none", Chosen({{"cat", 1}, {"mabru", 7}}), "catmabru"},
      {"CVC, CVC, CVCCV with all three permissible: y", Chosen({{"pas", 1}, {"mit", 1}, {"rubli", 7}}),
       "pasymitrubli"},
      {"CVC, CVC, CVCCV with the second join not permissible: none",
       Chosen({{"pas", 1}, {"mil", 1}, {"rubli", 7}}), "pasmilrubli"},
      {"CVC, CVC carrying y: y for the first too", Chosen({{"pas", 1}, {"mib", 1}, {"bai", 3}}),
       "pasymibybai"},
      {"CVC, CVC carrying y, first join not permissible: none", Chosen({{"pat", 1}, {"mib", 1}, {"bai", 3}}),
       "patmibybai"},
      {"CVC, CCV, CVCCV: the chain breaks", Chosen({{"pas", 1}, {"mla", 2}, {"rubli", 7}}), "pasmlarubli"},
      {"one gismu: no hyphen", Chosen({{"gerku", 7}}), "gerku"},
  };
  for (const HyphenCase& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t = c.tanru;
    for (TanruComponent& comp : t.Components) comp.Hyphen = "x";  // stale letters from the last choice
    // The last component is cleared beforehand, so the final check of this loop shows that
    // ChooseHyphens puts nothing there, not that it removes what was there.
    t.Components[t.Count].Hyphen.Clear();
    ChooseHyphens(Tables(), t);
    AssembleLujvo(t);
    EXPECT_EQ(t.Lujvo.str(), c.lujvo);
    EXPECT_TRUE(t.Components[t.Count].Hyphen.empty());
  }
}

struct JunctionCase {
  const char* a;
  const char* b;
  bool hyphen;
};

// Two things call for a hyphen: a pair that may not meet, as bb in bab+bai, and a triple that may
// not, as ndj in ban+dja, although nd alone passes in ban+dai. The last two rows have a rafsi too
// short for one of the letters looked at, and the answer is no hyphen.
TEST(NeedsJunctionHyphen, TestsThePairAndTheTripleAtTheJoin) {
  const JunctionCase cases[] = {
      {"bab", "bai", true},  {"ban", "dja", true},  {"ban", "dzo", true},  {"ban", "tsa", true},
      {"ban", "tca", true},  {"ban", "dai", false}, {"ban", "tra", false}, {"ger", "kai", false},
      {"mam", "mai", true},  {"cas", "xai", false}, {"cak", "xai", true},  {"cac", "zai", true},
      {"BAB", "BAI", false}, {"ba", "bai", false},  {"ban", "d", false},
  };
  for (const JunctionCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "+" + c.b);
    // Every pair gets the form codes 1 and 2 whatever its shape, bai included, so the expected
    // answers rest on the letters alone.
    const TanruRecord t = Chosen({{c.a, 1}, {c.b, 2}});
    EXPECT_EQ(NeedsJunctionHyphen(Tables(), t, 1), c.hyphen);
  }
}

// The first word fills the limit exactly: five times four letters and a y, plus five letters, make
// 30. In the second, five rafsi of five letters with their y already make 30, so the whole of
// yzABC is lost.
TEST(AssembleLujvo, JoinsRafsiAndHyphensUpToThirtyCharacters) {
  // The longest the rules build: five CVCC with y and a final gismu.
  TanruRecord longest =
      Chosen({{"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"gerku", 7}});
  ChooseHyphens(Tables(), longest);
  AssembleLujvo(longest);
  EXPECT_EQ(longest.Lujvo, "bankybankybankybankybankygerku");
  EXPECT_EQ(longest.Lujvo.size(), 30u);

  // Longer texts are cut, apostrophes are kept as they are.
  TanruRecord cut =
      Chosen({{"a'bcd", 4}, {"efghi", 4}, {"jklmn", 4}, {"opqrs", 4}, {"tuvwx", 4}, {"yzABC", 7}});
  // Set by hand, because ChooseHyphens is not run on these made-up letters. The last component
  // gets a y as well, which the cut hides.
  for (TanruComponent& c : cut.Components) c.Hyphen = "y";
  AssembleLujvo(cut);
  EXPECT_EQ(cut.Lujvo, "a'bcdyefghiyjklmnyopqrsytuvwxy");

  TanruRecord none;
  // Old text is put in first, so the check fails if a record without components merely leaves
  // Lujvo untouched.
  none.Lujvo = "stale";
  AssembleLujvo(none);
  EXPECT_TRUE(none.Lujvo.empty());
}

}  // namespace
}  // namespace kv
