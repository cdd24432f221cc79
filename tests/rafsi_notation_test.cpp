// Tanru typed with rafsi among the words: what each notation means, what
// is refused, and that every such tanru forms a lujvo holding exactly the
// rafsi given where they were given.
#include "morphology/rafsi_notation.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "morphology/decomposition.h"
#include "morphology/long_tanru.h"
#include "morphology/lookups.h"
#include "morphology/rafsi_string.h"
#include "morphology/translation.h"
#include "support/engine_records.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

const ClusterTables& Clusters() { return test::Tables(); }
const Dictionary& Shipped() { return test::ShippedLexicon().lexicon.dictionary; }

TanruPart PartOfEntry(const GismuEntry& e) {
  TanruPart part;
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k) part.push_back(PartRafsi{e.Rafsi[k], e.Form[k]});
  return part;
}

// The shipped dictionary by gismu or keyword, any case; each rafsi by its text.
class ShippedSource : public TanruWordSource {
 public:
  ShippedSource() {
    for (const GismuEntry& e : Shipped().Entries) {
      words_.emplace(ToUpper(e.Keyword.view()).str(), &e);
      words_.emplace(ToUpper(e.Gismu.view()).str(), &e);
      for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
        if (SlotHoldsRafsi(e.Rafsi[k])) rafsi_.emplace(e.Rafsi[k].str(), e.Form[k]);
      }
    }
  }
  [[nodiscard]] std::optional<TanruPart> RafsiOfWord(std::string_view word) const override {
    const auto found = words_.find(ToUpper(word).str());
    if (found == words_.end()) return std::nullopt;
    return PartOfEntry(*found->second);
  }
  [[nodiscard]] std::optional<std::uint8_t> FormOfRafsi(std::string_view rafsi) const override {
    const auto found = rafsi_.find(std::string(rafsi));
    if (found == rafsi_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, const GismuEntry*> words_;  // the first entry with the text
  std::map<std::string, std::uint8_t> rafsi_;
};

ParsedTanru Parse(const std::vector<std::string_view>& words) {
  static const ShippedSource source;
  return ParseTanruWords(Clusters(), words, source);
}

std::string BestLujvo(const ParsedTanru& parsed) {
  const LongFormation f = FormLongLujvo(Clusters(), parsed.Parts());
  return f.Best.empty() ? "" : f.Best[0].Word;
}

TEST(RafsiNotation, WhatEachNotationGives) {
  struct Case {
    std::vector<std::string_view> words;
    std::string lujvo;
  };
  const Case cases[] = {
      {{"-lat-", "kerlo"}, "latkerlo"},
      {{"lat-", "ear"}, "latkerlo"},              // a keyword after a rafsi
      {{"-mlat-", "kerlo"}, "mlatykerlo"},        // a four-letter rafsi
      {{"mlatu", "-kerlo"}, "latkerlo"},          // a gismu given as its rafsi
      {{"barb-", "tadji"}, "barbytadji"},         // no entry has barb: a CVCC by its letters
      {{"-LAT-", "-KER-", "-zda"}, "latkerzda"},  // folded to lower case
      {{"gerku", "-zda-", "-mlatu"}, "gerzdamlatu"},
  };
  for (const Case& c : cases) {
    const ParsedTanru parsed = Parse(c.words);
    EXPECT_EQ(parsed.Error, "") << c.lujvo;
    EXPECT_EQ(BestLujvo(parsed), c.lujvo);
  }
  const ParsedTanru parsed = Parse({"barb-", "-lat-", "tadji", "-kerlo"});
  ASSERT_EQ(parsed.Words.size(), 4U);
  const RafsiPlace places[] = {RafsiPlace::First, RafsiPlace::Anywhere, RafsiPlace::NotRafsi,
                               RafsiPlace::Last};
  const bool known[] = {false, true, false, true};
  const std::uint8_t forms[] = {FormCVCC, FormCVC, FormEmpty, FormCVCCV};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(parsed.Words[i].Place, places[i]) << i;
    EXPECT_EQ(parsed.Words[i].KnownRafsi, known[i]) << i;
    if (places[i] != RafsiPlace::NotRafsi) {
      ASSERT_EQ(parsed.Words[i].Part.size(), 1U);
      EXPECT_EQ(parsed.Words[i].Part[0].Form, forms[i]) << i;
    } else {
      EXPECT_EQ(parsed.Words[i].Part.size(), 5U);  // tadji's slots
    }
  }
  EXPECT_EQ(parsed.Words[0].Text, "barb");
  EXPECT_EQ(parsed.Words[2].Text, "tadji");
}

TEST(RafsiNotation, WhatIsRefused) {
  struct Case {
    std::vector<std::string_view> words;
    std::string error;
    std::size_t taken;  // words before the refused one
  };
  const Case cases[] = {
      {{"kerlo", "lat-"}, "\"lat-\" can only begin the tanru", 1},
      {{"-kerlo", "mlatu"}, "\"-kerlo\" can only end the tanru", 0},
      {{"-"}, "\"-\" is not a rafsi", 0},
      {{"--"}, "\"--\" is not a rafsi", 0},
      {{"-la-t-"}, "\"-la-t-\" is not a rafsi", 0},
      {{"-kerlox-"}, "\"-kerlox-\" is not a rafsi", 0},     // six letters
      {{"gerku", "-qaq-"}, "\"-qaq-\" is not a rafsi", 1},  // no lojban letters
      {{"-sia-"}, "\"-sia-\" is not a rafsi", 0},           // no diphthong
      {{"-tka-"}, "\"-tka-\" is not a rafsi", 0},           // no initial pair
      {{"gerku", "nosuchword"}, "Cannot find \"nosuchword\" in the dictionary", 1},
  };
  for (const Case& c : cases) {
    const ParsedTanru parsed = Parse(c.words);
    EXPECT_EQ(parsed.Error, c.error);
    EXPECT_EQ(parsed.Words.size(), c.taken) << c.error;
  }
}

// A rafsi that may stand at the place, from an entry or made up; its
// notation as the place allows.
std::string RafsiWord(std::mt19937& rng, const GismuEntry& e, bool first, bool last, std::string& rafsi) {
  std::vector<std::string> fitting;
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
    const std::uint8_t f = e.Form[k];
    const bool fits =
        last ? (f == FormCCV || f == FormCVV || f == FormCVhV || f == FormCVCCV || f == FormCCVCV)
             : (f >= FormCVC && f <= FormCCVC);
    if (SlotHoldsRafsi(e.Rafsi[k]) && fits) fitting.push_back(e.Rafsi[k].str());
  }
  if (fitting.empty() || rng() % 4 == 0) {
    // Made up: a CVC or CVCC in the middle, a CCV at the end.
    static constexpr std::string_view C = "bdfgjklmnprstvxz";
    static constexpr std::string_view V = "aeiou";
    const auto c = [&] { return C[rng() % C.size()]; };
    const auto v = [&] { return V[rng() % V.size()]; };
    rafsi = last ? std::string{'b', 'l', v()} : std::string{c(), v(), c()};
  } else {
    rafsi = fitting[rng() % fitting.size()];
  }
  const unsigned notation = rng() % 3;
  if (first && notation == 0) return rafsi + "-";
  if (last && notation == 1) return "-" + rafsi;
  return "-" + rafsi + "-";
}

TEST(RafsiNotation, EveryTanruGivesALujvoOfTheRafsiGiven) {
  std::mt19937 rng(41);
  int failures = 0;
  int given = 0;
  int madeUp = 0;
  const ShippedSource source;
  LongTanruFormer former(Clusters());
  for (int run = 0; run < 2000 && failures < 3; ++run) {
    const std::size_t n = 2 + rng() % 9;
    std::vector<std::string> words;
    std::vector<std::string> rafsi(n);  // given ones; empty for a gismu
    for (std::size_t i = 0; i < n; ++i) {
      // An entry with a rafsi for the place: brodu, for one, has none but at the end.
      const GismuEntry* pick = nullptr;
      while (pick == nullptr) {
        pick = &Shipped().Entries[rng() % Shipped().Entries.size()];
        for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
          const std::uint8_t f = pick->Form[k];
          const bool fits =
              i + 1 == n ? (f == FormCCV || f == FormCVV || f == FormCVhV || f == FormCVCCV || f == FormCCVCV)
                         : (f >= FormCVC && f <= FormCCVC);
          if (SlotHoldsRafsi(pick->Rafsi[k]) && fits) break;
          if (k == RafsiSlotCount) pick = nullptr;
        }
      }
      const GismuEntry& e = *pick;
      if (rng() % 2 == 0) {
        words.push_back(RafsiWord(rng, e, i == 0, i + 1 == n, rafsi[i]));
      } else {
        words.push_back(rng() % 2 == 0 ? e.Gismu.str() : e.Keyword.str());
      }
    }
    const std::vector<std::string_view> views(words.begin(), words.end());
    const ParsedTanru parsed = ParseTanruWords(Clusters(), views, source);
    ASSERT_EQ(parsed.Error, "") << run;
    for (const TanruWord& w : parsed.Words)
      madeUp += w.Place != RafsiPlace::NotRafsi && !w.KnownRafsi ? 1 : 0;
    const LongFormation& f = former.Lujvo(parsed.Parts());
    ASSERT_FALSE(f.Best.empty()) << run;
    const std::string& lujvo = f.Best[0].Word;
    // Read back by the shapes of its letters, and for six parts or fewer by
    // the split of the translate mode too.
    const std::vector<RafsiReading> read = ReadRafsiString(lujvo, Clusters(), RafsiStringEnd::Vowel, false);
    std::vector<std::string> back;
    if (!read.empty()) {
      for (const RafsiPiece& p : read.front().Pieces) back.push_back(p.Text);
    }
    if (n <= MaxRafsiInTypedLujvo) {
      TanruRecord tanru;
      CandidateList list;
      ClearTanru(tanru, list, MaxTanruComponents);
      Text80 pattern;
      TurnError error;
      ClassifyLetters(Text80(lujvo), pattern, error);
      SplitIntoRafsi(Text80(lujvo), pattern, tanru, MaxRafsiInTypedLujvo, error);
      std::vector<std::string> split;
      for (int i = 1; i <= tanru.Count && !error.ErrorFlag; ++i)
        split.push_back(tanru.Components[i].Rafsi[1].str());
      EXPECT_EQ(split, back) << lujvo;
    }
    bool same = back.size() == n;
    for (std::size_t i = 0; same && i < n; ++i) {
      same = back[i] == f.Best[0].Parts[i].Rafsi.view() && (rafsi[i].empty() || back[i] == rafsi[i]);
      given += rafsi[i].empty() ? 0 : 1;
    }
    if (!same && ++failures <= 3) {
      std::string typed;
      for (const std::string& w : words) typed += w + " ";
      ADD_FAILURE() << typed << "-> " << lujvo;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(given, 3000);
  EXPECT_GT(madeUp, 300);
}

}  // namespace
}  // namespace kv
