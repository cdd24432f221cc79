// The engine on the real RAFDATA.ENG.  Every expected answer is worked out
// by hand from the rules and the rafsi of the gismu list, as noted by each.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/rafsi_index.h"
#include "morphology/engine.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "support/fakes.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

struct RealEngine {
  const Lexicon& lexicon = test::ShippedLexicon().lexicon;
  const Dictionary& dictionary = lexicon.dictionary;
  const RafsiIndex& index = lexicon.rafsiIndex;
  bool indexError = test::ShippedLexicon().startFailed;
};

const RealEngine& Real() {
  static const RealEngine engine;
  return engine;
}

TEST(RealDictionary, EveryRafsiIsFoundAndNamesAnEntryThatHoldsIt) {
  const RealEngine& e = Real();
  ASSERT_EQ(e.dictionary.Count(), 1342);
  EXPECT_FALSE(e.indexError);
  for (int i = 1; i <= e.dictionary.Count(); ++i) {
    const GismuEntry& entry = e.dictionary.Entry(i);
    EXPECT_EQ(FindKeyword(e.dictionary, entry.Keyword) > 0, true) << entry.Keyword.str();
    for (std::size_t k = 1; k <= 5; ++k) {
      const Text5 rafsi = TrimRight(entry.Rafsi[k]);
      if (rafsi.empty()) continue;
      SCOPED_TRACE(rafsi.str());
      const std::int16_t namedEntry = EntryOfRafsi(e.index, e.dictionary, rafsi);
      ASSERT_GT(namedEntry, 0);
      const GismuEntry& named = e.dictionary.Entry(namedEntry);
      bool holds = false;
      for (std::size_t j = 1; j <= 5; ++j) holds = holds || TrimRight(named.Rafsi[j]) == rafsi.view();
      EXPECT_TRUE(holds);
    }
  }
}

struct SplitCase {
  const char* word;
  const char* rafsi;     // joined by blanks
  const char* keywords;  // joined by " + "
  const char* error;
};

TEST(RealDictionary, TranslatesLujvoALearnerKnows) {
  const SplitCase cases[] = {
      // bri (bridi, CCV) + vla (valsi, CCV): no hyphen between CCV rafsi.
      {"brivla", "bri vla", "PREDICATE + WORD", ""},
      // ger (gerku, CVC) + zda (zdani, CCV): rz is allowed and is no initial.
      {"gerzda", "ger zda", "DOG + NEST", ""},
      {"gerzda  ", "ger zda", "DOG + NEST", ""},
      // tavl (tavla, CVCC) + bangu: a four-letter rafsi always takes y.
      {"tavlybangu", "tavl bangu", "TALK + LANGUAGE", ""},
      // bau (bangu, CVV) + tavla: a first CVV before a gismu takes r.
      {"baurtavla", "bau tavla", "LANGUAGE + TALK", ""},
      // A gismu on its own is its own five-letter rafsi.
      {"lojbo", "lojbo", "LOJBANIC", ""},
      // The r is missing: bau + tavla rebuild as baurtavla.
      {"bautavla", "", "", "Invalid form for lujvo"},
      // A y where ger + zda take none.
      {"geryzda", "", "", "Invalid form for lujvo"},
      {"lojban", "", "", "Bad lujvo.  Can't end with a consonant."},
      // vlu is the shape of a rafsi but no gismu has it.
      {"brivlu", "", "", "Cannot find \"vlu\" in the dictionary"},
      // Capitals rebuild (compared ignoring case) but are not in the index.
      {"BAURTAVLA", "", "", "Cannot find \"BAU\" in the dictionary"},
      // A leading blank is a consonant: " ge" is cut as CCV, then rzda fits nothing.
      {" gerzda", "", "", "Cannot break into rafsi; invalid form"},
      // A lone short rafsi is one CCV that rebuilds itself.
      {"bri", "bri", "PREDICATE", ""},
      {"sairi", "", "", "Cannot break into rafsi; not gismu in final position"},
  };
  const RealEngine& e = Real();
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.word);
    WorkingRecords work;
    TurnError error;
    const TanruRecord& tanru = work.Tanru;
    const bool& flag = error.ErrorFlag;
    const Text80& text = error.ErrorText;
    ClearTanru(work.Tanru, work.Candidates, 6);
    work.TypedWord = c.word;
    TranslateLujvo(e.lexicon, work, error);
    EXPECT_EQ(text.str(), c.error);
    EXPECT_EQ(flag, std::string(c.error).size() > 0);
    if (flag) continue;
    std::string rafsi;
    std::string keywords;
    for (int i = 1; i <= tanru.Count; ++i) {
      const TanruComponent& comp = tanru.Components[i];
      rafsi += (i > 1 ? " " : "") + comp.Rafsi[1].str();
      keywords += (i > 1 ? " + " : "") + comp.Keyword.str();
    }
    EXPECT_EQ(rafsi, c.rafsi);
    EXPECT_EQ(keywords, c.keywords);
  }
}

TEST(RealDictionary, TheTypedLujvoGetsItsScore) {
  // baurtavla: L 9, H 1, R 8 + 1, V 2 + 2: 23000 + 400 + 90 + 4.
  const RealEngine& e = Real();
  WorkingRecords work;
  TurnError error;
  const std::int16_t& score = work.TypedWordScore;
  const std::int16_t& count = work.LujvoFormedCount;
  work.TypedWord = "baurtavla";
  TranslateLujvo(e.lexicon, work, error);
  EXPECT_EQ(score, 23494);
  EXPECT_EQ(count, 1);
}

using Ranked = std::vector<std::pair<std::string, int>>;

struct Generated {
  Ranked ranked;
  std::int16_t count = 0;
  std::string error;
};

Generated Generate(const std::vector<std::string_view>& keywords) {
  const RealEngine& e = Real();
  WorkingRecords work;
  TurnError error;
  const CandidateList& list = work.Candidates;
  ClearTanru(work.Tanru, work.Candidates, 6);
  Generated g;
  TakeKeywords(keywords, work.Tanru, error);
  GenerateLujvo(e.lexicon, work, error);
  g.count = work.LujvoFormedCount;
  g.error = error.ErrorText.str();
  for (int i = 1; i <= list.Count; ++i)
    g.ranked.emplace_back(list.Words[static_cast<std::size_t>(i)].str(),
                          list.Scores[static_cast<std::size_t>(i)]);
  return g;
}

TEST(RealDictionary, FormsAndRanksEveryLujvoOfDogNest) {
  // gerku offers ger (CVC), ge'u (CV'V), gerk (CVCC) before the end; zdani
  // ends as zda (CCV) or zdani (CCVCV): 3 * 2 = 6 lujvo.
  //   gerzda     L 6,  R 5+7, V 2:           26000 + 500 + 120 + 2 = 26622
  //   ge'uzda    L 7,  A 1, R 6+7, V 3:      500 + 25000 + 500 + 130 + 3 = 26133
  //   gerzdani   L 8,  R 5+3, V 3:           24000 + 500 + 80 + 3 = 24583
  //   gerkyzda   L 8,  H 1, R 2+7, V 2:      24000 + 400 + 90 + 2 = 24492
  //   ge'urzdani L 10, A 1, H 1, R 9, V 4:   500 + 22000 + 400 + 90 + 4 = 22994
  //   gerkyzdani L 10, H 1, R 2+3, V 3:      22000 + 400 + 50 + 3 = 22453
  const Generated g = Generate({"dog", "nest"});
  EXPECT_EQ(g.error, "");
  EXPECT_EQ(g.count, 6);
  EXPECT_EQ(g.ranked, (Ranked{{"gerzda", 26622},
                              {"ge'uzda", 26133},
                              {"gerzdani", 24583},
                              {"gerkyzda", 24492},
                              {"ge'urzdani", 22994},
                              {"gerkyzdani", 22453}}));
}

TEST(RealDictionary, AFourPartTanruFormsMoreThanItKeeps) {
  // gerku, tavla and bangu each give three non-final rafsi (ger ge'u gerk,
  // tav ta'a tavl, ban bau bang), zdani two final ones: 3*3*3*2 = 54.  The
  // shortest, twelve letters without a hyphen (rt, vb and nz are allowed,
  // rt is no initial), are gertavbauzda (R 5+5+8+7, V 5: 20000 + 500 + 250
  // + 5) and gertavbanzda (R 22, V 4: 20724).
  const Generated g = Generate({"DOG", "TALK", "LANGUAGE", "NEST"});
  EXPECT_EQ(g.count, 54);
  ASSERT_EQ(g.ranked.size(), 32u);
  EXPECT_EQ(g.ranked[0], (std::pair<std::string, int>{"gertavbauzda", 20755}));
  EXPECT_EQ(g.ranked[1], (std::pair<std::string, int>{"gertavbanzda", 20724}));
}

TEST(RealDictionary, ReportsKeywordsItCannotUse) {
  struct Case {
    std::vector<std::string_view> keywords;
    const char* error;
  };
  const Case cases[] = {
      {{"DOG", "CATT", "HORSY"}, "Cannot find \"CATT\" in the dictionary"},
      {{"DOG "}, "A lujvo must be made of more than one gismu"},
      {{}, "No words entered"},
      {{"DOG", "NEST ", "CAT"}, "Cannot find \"NEST \" in the dictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Generate(c.keywords).error, c.error);
  }
}

}  // namespace
}  // namespace kv
