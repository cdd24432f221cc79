// The terms of a score, and the make-up of each lujvo the candidate list
// keeps.
#include "morphology/formed_lujvo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "support/construction.h"
#include "support/engine_records.h"
#include "support/fakes.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

using test::AssembleLujvo;
using test::ChooseHyphens;
using test::Chosen;
using test::Component;
using test::ScoreLujvo;
using test::ScoreTermsOf;
using test::Tables;
using test::Tanru;

TEST(ScoreTerms, CountWhatTheScoreIsMadeOfAndAddUpToIt) {
  const struct {
    const char* name;
    TanruRecord tanru;
    ScoreTerms terms;  // length, apostrophes, hyphens, form weights, vowels
    int score;
  } cases[] = {
      {"CVV + CCV", Chosen({{"sai", 3}, {"bla", 2}}), {6, 0, 0, 15, 3}, 26653},
      {"CV'V + r + CCVCV", Chosen({{"ba'i", 4}, {"zdani", 8}}), {10, 1, 1, 9, 4}, 22994},
      {"two apostrophe forms", Chosen({{"ba'i", 4}, {"ge'u", 4}, {"zda", 2}}), {12, 2, 1, 19, 5}, 21595},
      {"the longest lujvo",
       Chosen({{"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"bank", 5}, {"gerku", 7}}),
       {30, 0, 5, 11, 7},
       2117},
      {"unknown form codes count 0", Chosen({{"sai", 0}, {"bla", 9}}), {6, 0, 0, 0, 0}, 26500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TanruRecord t = c.tanru;
    ChooseHyphens(Tables(), t);
    AssembleLujvo(t);
    const ScoreTerms terms = ScoreTermsOf(t);
    EXPECT_EQ(terms.Length, c.terms.Length);
    EXPECT_EQ(terms.Apostrophes, c.terms.Apostrophes);
    EXPECT_EQ(terms.Hyphens, c.terms.Hyphens);
    EXPECT_EQ(terms.FormWeights, c.terms.FormWeights);
    EXPECT_EQ(terms.Vowels, c.terms.Vowels);
    EXPECT_EQ(terms.LengthPoints() + terms.ApostrophePoints() + terms.HyphenPoints() +
                  terms.FormWeightPoints() + terms.VowelPoints(),
              c.score);
    ScoreLujvo(t);
    EXPECT_EQ(t.Score, c.score);
  }
}

struct RealEngine {
  const Lexicon& lexicon = test::ShippedLexicon().lexicon;
  bool failed = test::ShippedLexicon().startFailed;
};

const RealEngine& Real() {
  static const RealEngine engine;
  return engine;
}

// Every listed lujvo of a few tanru, from two forms to six (thousands of
// lujvo, of which the 32 best are kept), is described as it was formed.
TEST(DescribeCandidates, GivesEachListedLujvoItsRafsiHyphensAndTerms) {
  const RealEngine& real = Real();
  ASSERT_FALSE(real.failed);
  const std::vector<std::vector<std::string_view>> tanru = {
      {"dog", "nest"},
      {"utter", "dog", "nest"},
      {"language", "talk"},
      {"predicate var 1", "dog", "language", "talk", "nest", "cat"},
  };
  for (const auto& words : tanru) {
    SCOPED_TRACE(std::string(words.front()) + " ... (" + std::to_string(words.size()) + ")");
    WorkingRecords w;
    TurnError error;
    ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
    TakeKeywords(words, w.Tanru, error);
    GenerateLujvo(real.lexicon, w, error);
    ASSERT_FALSE(error.ErrorFlag) << error.ErrorText.str();
    ASSERT_GT(w.Candidates.Count, 0);
    const std::vector<FormedLujvo> described = DescribeCandidates(w.Tanru, w.Candidates);
    ASSERT_EQ(described.size(), static_cast<std::size_t>(w.Candidates.Count));
    for (std::size_t j = 0; j < described.size(); ++j) {
      const FormedLujvo& f = described[j];
      SCOPED_TRACE(f.Word.str());
      EXPECT_EQ(f.Word, w.Candidates.Words[j + 1]);
      EXPECT_EQ(f.Score, w.Candidates.Scores[j + 1]);
      EXPECT_EQ(f.Terms.Score(), f.Score);
      ASSERT_EQ(f.Parts.size(), words.size());
      std::string spelled;
      int hyphens = 0;
      for (const FormedRafsi& part : f.Parts) {
        spelled += part.Rafsi.str() + part.Hyphen.str();
        hyphens += part.Hyphen.empty() ? 0 : 1;
        EXPECT_NE(FormInfo(part.Form).Name, "?");
      }
      EXPECT_EQ(spelled, f.Word.str());
      EXPECT_EQ(f.Terms.Hyphens, hyphens);
      EXPECT_TRUE(f.Parts.back().Hyphen.empty());
    }
  }
}

// Two slots with the same rafsi form the same word twice, with the same
// score: both enter the list, and each is described.
TEST(DescribeCandidates, DescribesEqualWordsOnceEach) {
  TanruRecord t = Tanru({Component({{"ger", FormCVC}, {"ger", FormCVC}}), Component({{"zda", FormCCV}})});
  CandidateList list;
  Text80 typed;
  std::int16_t typedScore = 0;
  std::int16_t formed = 0;
  FormAllLujvo(Tables(), t, list, typed, typedScore, formed);
  ASSERT_EQ(list.Count, 2);
  const std::vector<FormedLujvo> described = DescribeCandidates(t, list);
  ASSERT_EQ(described.size(), 2u);
  for (const FormedLujvo& f : described) {
    EXPECT_EQ(f.Word.str(), "gerzda");
    EXPECT_EQ(f.Score, 26622);
    ASSERT_EQ(f.Parts.size(), 2u);
    EXPECT_EQ(f.Parts[0].Rafsi.str(), "ger");
  }
}

// Each component's slot and hyphen kept apart from the others', set in any
// order and set again.
TEST(LujvoMakeup, KeepsEachComponentsSlotAndHyphen) {
  LujvoMakeup m;
  const char hyphens[] = {'y', 'r', 'n', '\0', 'y', '\0'};
  for (int i = 6; i >= 1; --i) m.Set(i, static_cast<std::uint8_t>(i % 5 + 1), hyphens[i - 1]);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(m.Slot(i), i % 5 + 1) << i;
    EXPECT_EQ(m.Hyphen(i), hyphens[i - 1]) << i;
  }
  m.Set(3, 5, 'y');
  m.Set(4, 0, 'x');  // no hyphen the rules write: none
  EXPECT_EQ(m.Slot(3), 5);
  EXPECT_EQ(m.Hyphen(3), 'y');
  EXPECT_EQ(m.Slot(4), 0);
  EXPECT_EQ(m.Hyphen(4), '\0');
  EXPECT_EQ(m.Slot(2), 3);
  EXPECT_EQ(m.Hyphen(5), 'y');
  EXPECT_EQ(LujvoMakeup::OfParts(LujvoMakeup::Part(2, 4, '\0') | LujvoMakeup::Part(2, 0, 'n')).Hyphen(2),
            'n');
  EXPECT_EQ(LujvoMakeup::OfParts(LujvoMakeup::Part(2, 4, '\0') | LujvoMakeup::Part(2, 0, 'n')).Slot(2), 4);
}

TEST(FormInfo, NamesTheEightShapes) {
  const char* names[] = {"?", "CVC", "CCV", "CVV", "CV'V", "CVCC", "CCVC", "CVCCV", "CCVCV", "?"};
  for (std::uint8_t code = 0; code <= 9; ++code) EXPECT_EQ(FormInfo(code).Name, names[code]) << int(code);
}

// Each row is the form of its own code, its vowels and apostrophe those of
// the shape it names; a code outside the eight weighs nothing.
TEST(FormInfo, EachRowAgreesWithTheShapeItNames) {
  for (std::size_t code = 1; code < RafsiForms.size(); ++code) {
    const RafsiFormInfo& form = RafsiForms[code];
    SCOPED_TRACE(std::string(form.Name));
    EXPECT_EQ(form.Code, code);
    EXPECT_EQ(form.Vowels, std::count(form.Name.begin(), form.Name.end(), 'V'));
    EXPECT_EQ(form.Apostrophe, form.Name.find('\'') != std::string_view::npos);
    EXPECT_GT(form.Weight, 0);
  }
  for (const std::uint8_t odd : {0, 9, 255}) {
    EXPECT_EQ(FormInfo(odd).Weight, 0);
    EXPECT_EQ(FormInfo(odd).Vowels, 0);
    EXPECT_FALSE(FormInfo(odd).Apostrophe);
  }
}

}  // namespace
}  // namespace kv
