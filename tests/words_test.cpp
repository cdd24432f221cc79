// The library surface on the shipped dictionary: words split and tanru made,
// values checked by hand from the rules, every error whole, the calls that
// fill a caller's result equal to those that return one.
#include "words/words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/memory_text_file.h"

namespace kv::words {
namespace {

// The path is built by joining adjacent string literals, so KV_DATA_DIR has to be defined by the
// build as a quoted literal.
constexpr const char* ShippedPath = KV_DATA_DIR "/RAFDATA.ENG";

// The dictionary is opened on the first call and the one engine then serves every later caller, so
// tests here also run an engine that has already answered other calls.
Engine& Shipped() {
  static Engine engine = Engine::Open(ShippedPath).Value();
  return engine;
}

// Lays a lujvo out as "word score = rafsi(form/code)hyphen ...", then five count:points pairs. The
// hyphen follows the parenthesis directly, so a part without one adds nothing there. The expected
// texts below depend on this layout to the letter.
std::string Show(const Lujvo& l) {
  std::string out = l.word + " " + std::to_string(l.score) + " =";
  for (const Part& p : l.parts) {
    out +=
        " " + p.rafsi + "(" + std::string(p.form.name) + "/" + std::to_string(p.form.code) + ")" + p.hyphen;
  }
  // The order is fixed: length, apostrophes, hyphens, rafsi forms, vowels. In "6:26000 0:0 0:500
  // 12:120 2:2" the third pair is therefore no hyphen, worth 500 points.
  for (const Term& t :
       {l.terms.length, l.terms.apostrophes, l.terms.hyphens, l.terms.rafsiForms, l.terms.vowels}) {
    out += " " + std::to_string(t.count) + ":" + std::to_string(t.points);
  }
  return out;
}

// Each entry ends with a blank, the last one too, so expected texts need that trailing blank and
// Show(Ranking) can put "formed" straight after it.
std::string Show(const std::vector<Entry>& tanru) {
  std::string out;
  for (const Entry& e : tanru) out += e.keyword + "/" + e.gismu + " ";
  return out;
}

std::string Show(const Ranking& r) {
  std::string out = Show(r.tanru) + "formed " + std::to_string(r.formed) + "\n";
  for (const Lujvo& l : r.lujvo) out += Show(l) + "\n";
  return out;
}

// The points of a row add up to its score: for gerzda 26000 + 0 + 500 + 120 + 2 = 26622. The
// apostrophe counts towards the length (ge'uzda has 7), while a y hyphen is not counted among the
// vowels (tavlybangu has 3). Blanks and tabs around the typed word are dropped; its capitals stay
// in the result's word but not in the lujvo.
TEST(Split, GivesEachRafsiWithItsFormHyphenKeywordAndGismu) {
  const struct {
    std::string_view word;
    std::string given;  // the word as the result names it
    std::string lujvo;
    std::string tanru;
  } cases[] = {
      // 6 letters, no hyphen, CVC 5 + CCV 7, vowels 1 + 1.
      {"gerzda", "gerzda", "gerzda 26622 = ger(CVC/1) zda(CCV/2) 6:26000 0:0 0:500 12:120 2:2",
       "DOG/gerku NEST/zdani "},
      // 9 letters, the r after a first CVV, CVV 8 + CVCCV 1, vowels 2 + 2.
      {"coirjendu", "coirjendu", "coirjendu 23494 = coi(CVV/3)r jendu(CVCCV/7) 9:23000 0:0 1:400 9:90 4:4",
       "DEEP/condi AXLE/jendu "},
      {" \tBRIVLA  ", "BRIVLA", "brivla 26642 = bri(CCV/2) vla(CCV/2) 6:26000 0:0 0:500 14:140 2:2",
       "PREDICATE/bridi WORD/valsi "},
      {"tavlybangu", "tavlybangu",
       "tavlybangu 22433 = tavl(CVCC/5)y bangu(CVCCV/7) 10:22000 0:0 1:400 3:30 3:3",
       "TALK/tavla LANGUAGE/bangu "},
      {"ge'uzda", "ge'uzda", "ge'uzda 26133 = ge'u(CV'V/4) zda(CCV/2) 7:25000 1:500 0:500 13:130 3:3",
       "DOG/gerku NEST/zdani "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    const Result<SplitWord> split = Shipped().Split(c.word);
    ASSERT_TRUE(split.Ok()) << split.Failure().message;
    EXPECT_EQ(split.Value().word, c.given);
    EXPECT_EQ(Show(split.Value().lujvo), c.lujvo);
    EXPECT_EQ(Show(split.Value().tanru), c.tanru);
  }
}

// Expected messages are compared whole, so a change of wording in the engine has to be made here
// too.
TEST(Split, RefusesWithTheRuleItBreaksInFull) {
  const std::string eighty = [] {
    // Thirteen copies make 78 letters and a fourteenth 84, cut to 80 below: the longest word that
    // still reaches the rafsi limit. One letter more gives the length message instead.
    std::string w;
    while (w.size() < 80) w += "gerzda";
    return w.substr(0, 80);
  }();
  const struct {
    std::string word;
    std::string message;
  } cases[] = {
      {"bautavla", "Invalid form for lujvo"},
      {"lojban", "Bad lujvo.  Can't end with a consonant."},
      {"", "Cannot break into rafsi; less than 3 letters left"},
      {eighty, "Too many rafsi; maximum is 6"},
      {eighty + "a", "Longer than 80 characters"},
      {"gerzdaxa", "Cannot find \"zdaxa\" in the dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const Result<SplitWord> split = Shipped().Split(c.word);
    ASSERT_FALSE(split.Ok());
    EXPECT_EQ(split.Failure().message, c.message);
  }
}

// One word is given as a keyword and one as a gismu, in different case, and both are found. Three
// rafsi for the first place (ger, ge'u, gerk) times two for the last (zda, zdani) give the 6
// formed, listed from the highest score down.
TEST(Make, RanksTheLujvoWithWhatEachIsMadeOf) {
  const Result<Ranking> made = Shipped().Make({"dog", "ZDANI"});
  ASSERT_TRUE(made.Ok()) << made.Failure().message;
  EXPECT_EQ(Show(made.Value()),
            "DOG/gerku NEST/zdani formed 6\n"
            "gerzda 26622 = ger(CVC/1) zda(CCV/2) 6:26000 0:0 0:500 12:120 2:2\n"
            "ge'uzda 26133 = ge'u(CV'V/4) zda(CCV/2) 7:25000 1:500 0:500 13:130 3:3\n"
            "gerzdani 24583 = ger(CVC/1) zdani(CCVCV/8) 8:24000 0:0 0:500 8:80 3:3\n"
            "gerkyzda 24492 = gerk(CVCC/5)y zda(CCV/2) 8:24000 0:0 1:400 9:90 2:2\n"
            "ge'urzdani 22994 = ge'u(CV'V/4)r zdani(CCVCV/8) 10:22000 1:500 1:400 9:90 4:4\n"
            "gerkyzdani 22453 = gerk(CVCC/5)y zdani(CCVCV/8) 10:22000 0:0 1:400 5:50 3:3\n");
}

TEST(Make, KeepsTheBestThirtyTwoAndCountsAll) {
  const Result<Ranking> made = Shipped().Make({"DOG", "TALK", "LANGUAGE", "NEST"});
  ASSERT_TRUE(made.Ok());
  EXPECT_EQ(made.Value().formed, 54);
  // Stops the test on a wrong size, before the first element is read.
  ASSERT_EQ(made.Value().lujvo.size(), 32u);
  EXPECT_EQ(made.Value().lujvo[0].word, "gertavbauzda");
  // By its terms: 12 letters 20000, no hyphen 500, forms 5 + 5 + 8 + 7 = 25 for 250, and 5 vowels,
  // together 20755.
  EXPECT_EQ(made.Value().lujvo[0].score, 20755);
  for (const Lujvo& l : made.Value().lujvo) {
    std::string spelled;
    for (const Part& p : l.parts) spelled += p.rafsi + p.hyphen;
    // Rafsi and hyphens put together in order must spell the word again, so no letter is lost or
    // given to two parts.
    EXPECT_EQ(spelled, l.word);
    const ScoreTerms& t = l.terms;
    EXPECT_EQ(
        t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points,
        l.score)
        << l.word;
  }
}

TEST(Make, RefusesWithTheWholeMessage) {
  // With the text around it, the message for this word comes to 99 characters.
  const std::string x70(70, 'x');
  const struct {
    // The blank word between "dog" and "catt" is passed over without a message. A word not found
    // is named in capitals, one too long as it was typed.
    std::vector<std::string_view> words;
    std::string message;
  } cases[] = {
      {{}, "No words entered"},
      {{"dog"}, "A lujvo must be made of more than one gismu"},
      {{"dog", " ", "catt"}, "Cannot find \"CATT\" in the dictionary"},
      // A tanru may have any number of words; the first one missing is named.
      {{"a", "b", "c", "d", "e", "f", "g"}, "Cannot find \"A\" in the dictionary"},
      {{"dog", "abcdefghijklmnopqrstu"}, "Longer than 20 characters: \"abcdefghijklmnopqrstu\""},
      // Longer than any fixed text of the engine: the word and its closing quote are there.
      {{x70, "dog"}, "Longer than 20 characters: \"" + x70 + "\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Result<Ranking> made = Shipped().Make(c.words);
    ASSERT_FALSE(made.Ok());
    EXPECT_EQ(made.Failure().message, c.message);
  }
}

// One result filled again and again, lists longer and shorter and errors
// between them, gives what a fresh result of each call holds.
TEST(Make, AResultFilledAgainHoldsOnlyTheLastTanru) {
  // The order matters: six words come before two so that leftovers would show, and a refused tanru
  // stands between two good ones.
  const std::vector<std::vector<std::string_view>> tanru = {
      {"broda", "gerku", "bangu", "tavla", "zdani", "mlatu"},
      {"dog", "nest"},
      {"dog", "nosuchword"},
      {"cmalu", "bacru"},
      {"utter", "dog", "nest"},
      {"dog", "nest"},
  };
  // Declared outside the loop so that each call finds what the one before it left.
  Ranking reused;
  for (const auto& words : tanru) {
    SCOPED_TRACE(std::string(words[0]) + " " + std::string(words[1]));
    const Result<Ranking> fresh = Shipped().Make(words);
    // This overload returns an empty optional on success, hence the comparison with the negated
    // Ok() below.
    const std::optional<Error> error = Shipped().Make(words, reused);
    ASSERT_EQ(error.has_value(), !fresh.Ok());
    // After an error only the message is compared; what the reused result then holds is left open.
    if (error) {
      EXPECT_EQ(error->message, fresh.Failure().message);
    } else {
      EXPECT_EQ(Show(reused), Show(fresh.Value()));
    }
  }
  SplitWord split;
  // bautavla is refused, so klemau is split into a result that has just been through an error.
  for (const std::string_view word : {"nunbroteckuli", "gerzda", "bautavla", "klemau"}) {
    SCOPED_TRACE(std::string(word));
    const Result<SplitWord> fresh = Shipped().Split(word);
    const std::optional<Error> error = Shipped().Split(word, split);
    ASSERT_EQ(error.has_value(), !fresh.Ok());
    if (!error) {
      EXPECT_EQ(split.word, fresh.Value().word);
      EXPECT_EQ(Show(split.lujvo), Show(fresh.Value().lujvo));
      EXPECT_EQ(Show(split.tanru), Show(fresh.Value().tanru));
    }
  }
}

// Without details the same lujvo and scores, best first, and no parts or
// terms: what the marked text style reads.
TEST(Make, WithoutDescriptionsGivesTheSameWordsAndScoresOnly) {
  // Filled by the six-word tanru first and the two-word one second, so the size checks also catch
  // lujvo left from the longer list.
  Ranking plain;
  for (const std::vector<std::string_view>& words :
       {std::vector<std::string_view>{"broda", "gerku", "bangu", "tavla", "zdani", "mlatu"},
        std::vector<std::string_view>{"dog", "nest"}}) {
    const Result<Ranking> full = Shipped().Make(words);
    ASSERT_TRUE(full.Ok());
    ASSERT_FALSE(Shipped().Make(words, plain, {.details = false}).has_value());
    EXPECT_EQ(plain.formed, full.Value().formed);
    EXPECT_EQ(plain.tanru.size(), full.Value().tanru.size());
    ASSERT_EQ(plain.lujvo.size(), full.Value().lujvo.size());
    for (std::size_t k = 0; k < plain.lujvo.size(); ++k) {
      const Lujvo& l = plain.lujvo[k];
      EXPECT_EQ(l.word + " " + std::to_string(l.score),
                full.Value().lujvo[k].word + " " + std::to_string(full.Value().lujvo[k].score));
      EXPECT_TRUE(l.parts.empty());
      // The hyphen term is tested by its points, since a described word without hyphens has a
      // count of 0 but 500 points; zero points show that the term was not filled.
      EXPECT_EQ(l.terms.length.count + l.terms.hyphens.points + l.terms.vowels.count, 0);
    }
  }
}

TEST(Engine, OpensOnlyADictionaryItCanUse) {
  const Result<Engine> missing = Engine::Open(KV_DATA_DIR "/NO-SUCH.ENG");
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Failure().message, "File error 2. File not found");

  // 1000 entries of five rafsi each: more than the rafsi index holds.
  std::string lines;
  // Five rafsi in 1000 entries make 5000. The digit after each rafsi is its form code.
  for (int i = 0; i < 1000; ++i) lines += "gismu aaa1aab2aacc5aadd6aaaaa7keyword\r\n";
  MemoryTextFile full(lines);
  const Result<Engine> over = Engine::Open(full, "FULL.ENG", {.split = false, .make = true});
  ASSERT_FALSE(over.Ok());
  EXPECT_EQ(over.Failure().message, "Too many rafsi for table - contact programmer.");

  // The columns have fixed widths, and blanks hold the place of a rafsi the gismu lacks: gerku has
  // no CCV form, zdani no CVC and no third rafsi. Changing the spacing would shift the later
  // fields.
  MemoryTextFile small(
      "gerku ger1    ge'u4gerk5gerku7dog\r\n"
      "zdani     zda2     zdan6zdani8nest\r\n");
  Result<Engine> forMake = Engine::Open(small, "SMALL.ENG", {.split = false, .make = true});
  ASSERT_TRUE(forMake.Ok()) << forMake.Failure().message;
  const Result<Ranking> made = forMake.Value().Make({"gerku", "nest"});
  ASSERT_TRUE(made.Ok()) << made.Failure().message;
  EXPECT_EQ(made.Value().lujvo.at(0).word, "gerzda");
  // The word Make has just formed is refused here, so the refusal comes from the options given to
  // Open and not from the word.
  const Result<SplitWord> split = forMake.Value().Split("gerzda");
  ASSERT_FALSE(split.Ok());
  EXPECT_EQ(split.Failure().message, "the engine was opened without split");
}

// These weights feed the rafsi-form term of the scores above, at ten points each: ger (CVC, 5) and
// zda (CCV, 7) give 12:120. A changed weight therefore also changes the expected texts of the
// Split and Make tests.
TEST(ScoredForms, ListsTheEightFormsWithTheirWeights) {
  std::string shown;
  for (const FormScoring& f : ScoredForms()) {
    // An entry reads code and name, weight, vowels, then an apostrophe if the form has one: "4CV'V
    // 6 2'" is form 4 with weight 6 and two vowels.
    shown += std::to_string(f.form.code) + std::string(f.form.name) + " " + std::to_string(f.weight) + " " +
             std::to_string(f.vowels) + (f.apostrophe ? "'" : "") + ", ";
  }
  EXPECT_EQ(shown,
            "1CVC 5 1, 2CCV 7 1, 3CVV 8 2, 4CV'V 6 2', 5CVCC 2 1, 6CCVC 4 1, 7CVCCV 1 2, 8CCVCV 3 2, ");
}

}  // namespace
}  // namespace kv::words
