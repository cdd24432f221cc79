// The library surface's word analysis (Engine::Check) and the verdicts that
// Split gives beyond the translate mode's split, on the shipped dictionary:
// the grammar's examples of each kind and each failure, read as people type
// them, with whose rafsi each part is; every mend itself a word of its kind;
// the best lujvo of a tanru named beside one that is not it; and no message
// that cuts a character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "support/shipped_engine.h"
#include "words/words.h"

namespace kv::words {
namespace {

Engine OpenShipped() { return test::OpenShippedEngine(); }
Engine& Shipped() { return test::ShippedEngine(); }

std::string PartsOf(const Checked& c) {
  std::string out;
  for (const Piece& p : c.parts) {
    out += (out.empty() ? "" : " ") + std::string(p.pauseBefore ? "." : "") + p.text + "/" + p.shape + "/" +
           p.hyphen + (p.gismu.empty() ? "" : "=" + p.gismu + ":" + p.keyword);
  }
  return out;
}

std::string RulesOf(const Checked& c) {
  std::string out;
  for (const Problem& p : c.problems) out += (out.empty() ? "" : " ") + p.rule;
  return out;
}

// Whole UTF-8 characters only: no lead byte without its continuation bytes,
// no continuation byte without its lead.
bool WholeCharacters(std::string_view text) {
  for (std::size_t k = 0; k < text.size();) {
    const auto lead = static_cast<unsigned char>(text[k]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || k + length > text.size()) return false;
    for (std::size_t j = 1; j < length; ++j) {
      if ((static_cast<unsigned char>(text[k + j]) & 0xC0) != 0x80) return false;
    }
    k += length;
  }
  return true;
}

// A word of each kind from the grammar's examples, as it is typed there and
// as people type it, with the words of the dictionary its parts are rafsi of.
TEST(Check, TellsAWordOfEachKindWithItsParts) {
  const struct {
    std::string_view word;
    Kind kind;
    std::string letters;
    std::string parts;
  } cases[] = {
      {"blanu", Kind::Gismu, "blanu", ""},
      {"gerzda", Kind::Lujvo, "gerzda", "ger/CVC/=gerku:DOG zda/CCV/=zdani:NEST"},
      {"sairzbata'u", Kind::Lujvo, "sairzbata'u",
       "sai/CVV/r=sanmi:MEAL zba/CCV/=zbasu:MAKE ta'u/CV'V/=taxfu:GARMENT"},
      {"GERKYZDANI", Kind::Lujvo, "gerkyzdani", "gerk/CVCC/y=gerku:DOG zdani/CCVCV/=zdani:NEST"},
      {"ge\xE2\x80\x99uzda", Kind::Lujvo, "ge'uzda", "ge'u/CV'V/=gerku:DOG zda/CCV/=zdani:NEST"},
      {"gehuzda", Kind::Lujvo, "ge'uzda", "ge'u/CV'V/=gerku:DOG zda/CCV/=zdani:NEST"},
      {"spageti", Kind::Fuhivla, "spageti", ""},
      {"bang,r,kore,a", Kind::Fuhivla, "bangrkorea", ""},
      {"lojbangirz", Kind::Cmevla, "lojbangirz",
       "loj/CVC/=logji:LOGIC ban/CVC/=bangu:LANGUAGE girz/CVCC/=girzu:GROUP"},
      {"NEderlants.", Kind::Cmevla, "nederlants", ""},
      {".djan.", Kind::Cmevla, "djan", ""},
      {"coi", Kind::Cmavo, "coi", ""},
      {".i", Kind::Cmavo, "i", ""},
      {"cy.ibu.abu", Kind::CmavoCompound, "cy.ibu.abu", "cy/Cy/ .i/V/ bu/CV/ .a/V/ bu/CV/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    const Result<Checked> checked = Shipped().Check(c.word);
    ASSERT_TRUE(checked.Ok()) << checked.Failure().message;
    const Checked& got = checked.Value();
    EXPECT_EQ(got.word, c.word);
    EXPECT_EQ(got.kind, c.kind) << RulesOf(got);
    EXPECT_TRUE(got.problems.empty()) << RulesOf(got);
    EXPECT_EQ(got.letters, c.letters);
    EXPECT_EQ(PartsOf(got), c.parts);
  }
  // What is said of a word beyond its kind.
  EXPECT_EQ(Shipped().Check("coi").Value().rafsiOf, "condi");
  EXPECT_FALSE(Shipped().Check("kobra").Value().notes.empty());  // of a gismu's form, in no dictionary
  EXPECT_TRUE(Shipped().Check("blanu").Value().notes.empty());
}

// Each rule the analysis names, on a word of the grammar's or one made to
// break it; where it offers a mend, the mend checked again is a word of the
// kind it was offered as.
TEST(Check, EveryMendOfEveryRuleIsAWordOfItsKind) {
  const struct {
    std::string_view word;
    std::string rule;  // the first rule named
    std::string mended;
    Kind mendedKind = Kind::NotAWord;
    bool bookNames = false;
  } cases[] = {
      {"patta'a", "impermissible-cluster", "patyta'a", Kind::Lujvo},
      {"landja", "impermissible-cluster", "lanydja", Kind::Lujvo},
      {"gerkzda", "long-rafsi-needs-y", "gerkyzda", Kind::Lujvo},
      {"ro'irre'o", "hyphen-letter", "ro'inre'o", Kind::Lujvo},
      {"saizbata'u", "cvv-needs-hyphen", "sairzbata'u", Kind::Lujvo},
      {"tosmabru", "tosmabru", "tosymabru", Kind::Lujvo},
      {"bangrkorea", "vowel-pair", "bangrkore'a", Kind::Fuhivla},
      {"koreas.", "vowel-pair", "kore'as", Kind::Cmevla},
      {"ki'eu'e", "vowel-pair", "ki'e.u'e", Kind::CmavoCompound},
      {"djabs.", "impermissible-cluster", "djabys", Kind::Cmevla},
      {"laplas.", "name-holds-la", "lyplas", Kind::Cmevla, true},
      {"doibes.", "name-holds-la", "do'ibes", Kind::Cmevla, true},
      {"cyibu", "pause-needed", "cy.ibu", Kind::CmavoCompound},
      {"ger'zda", "apostrophe", "gerzda", Kind::Lujvo},
      {"'a", "apostrophe", "a", Kind::Cmavo},
      // Its mend tried begins with a pause, which parts off no letters.
      {"'.b'oA", "apostrophe", ""},
      {"'..bo", "apostrophe", ".bo", Kind::Cmavo},
      // No mend is offered for these: slinku'i as rafsi (sli-n-ku'i) would
      // be a lujvo of rafsi no word of the dictionary has.
      {"slinku'i", "slinkuhi", ""},
      {"lospageti", "falls-apart", ""},
      {"ktraile", "initial-cluster", ""},
      {"bakka", "impermissible-cluster", ""},
      {"natmyrgu'e", "y-in-brivla", ""},
      {"gerzday", "ends-in-y", ""},
      {"tsm.", "too-short", ""},
      {"bay", "y-misplaced", ""},
      {"djan.braun.", "pause-inside", ""},
      {"pagerku", "no-cluster-in-first-five", ""},
      {"tce", "lone-rafsi", ""},
      {"gerzda1", "not-a-letter", ""},
      {"", "empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    Engine engine = OpenShipped();
    engine.SetRules({.bookNames = c.bookNames});
    const Checked got = engine.Check(c.word).Value();
    EXPECT_EQ(got.kind, Kind::NotAWord);
    ASSERT_FALSE(got.problems.empty());
    EXPECT_EQ(got.problems.front().rule, c.rule) << RulesOf(got);
    for (const Problem& p : got.problems) EXPECT_FALSE(p.message.empty()) << p.rule;
    EXPECT_EQ(got.mended, c.mended);
    if (c.mended.empty()) continue;
    EXPECT_EQ(got.mendedKind, c.mendedKind);
    const Checked mended = engine.Check(c.mended).Value();
    EXPECT_EQ(mended.kind, c.mendedKind) << c.mended << ": " << RulesOf(mended);
    EXPECT_TRUE(mended.problems.empty()) << c.mended;
  }
}

TEST(Check, ALujvoThatIsNotTheBestOfItsTanruNamesTheBest) {
  const struct {
    std::string_view word;
    int score;
    std::string best;
    int bestScore;
  } cases[] = {
      // klam(CCVC 4, 1) y gau(CVV 8, 2): 8 letters 24000, 1 hyphen 400, forms 120, vowels 3.
      {"klamygau", 24523, "klagau", 26653},
      {"ge'uzda", 26133, "gerzda", 26622},
      {"neirzma", 25553, "neizma", 26653},
      {"gerzda", 26622, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    const Checked got = Shipped().Check(c.word).Value();
    ASSERT_EQ(got.kind, Kind::Lujvo);
    EXPECT_EQ(got.score, c.score);
    EXPECT_EQ(got.best, c.best);
    EXPECT_EQ(got.bestScore, c.bestScore);
  }
  const Checked notCanonical = Shipped().Check("neirzma").Value();
  EXPECT_FALSE(notCanonical.canonical);
  EXPECT_EQ(notCanonical.canonicalForm, "neizma");
}

// By default a name may hold la, lai and doi anywhere; by the book's rule
// only after a consonant.
TEST(Check, NamesMayHoldLaUnlessTheBooksRuleIsAsked) {
  Engine engine = OpenShipped();
  for (const std::string_view name : {"latker", "laplas.", "doibes", "mailais"}) {
    EXPECT_EQ(engine.Check(name).Value().kind, Kind::Cmevla) << name;
  }
  EXPECT_EQ(PartsOf(engine.Check("latker").Value()), "lat/CVC/=mlatu:CAT ker/CVC/=kerlo:EAR");
  engine.SetRules({.bookNames = true});
  const Checked latker = engine.Check("latker").Value();
  EXPECT_EQ(RulesOf(latker), "name-holds-la");
  EXPECT_EQ(latker.mended, "lytker");
  EXPECT_EQ(engine.Check("nederlants").Value().kind, Kind::Cmevla);  // after a consonant
}

TEST(Check, RefusesAnOverlongTextAndAnEngineOpenedWithoutSplit) {
  const std::string long201(201, 'a');
  EXPECT_EQ(Shipped().Check(long201).Failure().message, "Longer than 200 characters");
  EXPECT_TRUE(Shipped().Check(long201.substr(1)).Ok());
  Engine makeOnly = Engine::Open(KV_DATA_DIR "/RAFDATA.ENG", {.split = false, .make = true}).Value();
  EXPECT_EQ(makeOnly.Check("gerzda").Failure().message, "the engine was opened without split");
}

// Split names what a word is when it is not a plain lujvo.
TEST(SplitVerdicts, ALujvoWithAHyphenNotNeededIsSplitAndSaidNotCanonical) {
  const struct {
    std::string_view word;
    std::string rafsi;
    std::string canonical;
    int score;
  } cases[] = {
      // nei(CVV 8, 2) r zma(CCV 7, 1): 7 letters 25000, a hyphen 400, forms 150, vowels 3.
      {"neirzma", "nei r zma", "neizma", 25553},
      {"lo'irjme", "lo'i r jme", "lo'ijme", 0},
      {"jukyfrati", "juk y frati", "jukfrati", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    SplitWord split;
    ASSERT_FALSE(Shipped().Split(c.word, split, {.compareBest = false}));
    std::string rafsi;
    for (const Part& p : split.lujvo.parts)
      rafsi += (rafsi.empty() ? "" : " ") + p.rafsi + (p.hyphen.empty() ? "" : " " + p.hyphen);
    EXPECT_EQ(rafsi, c.rafsi);
    EXPECT_FALSE(split.canonical);
    EXPECT_EQ(split.canonicalForm, c.canonical);
    ASSERT_EQ(split.notes.size(), 1u);
    EXPECT_NE(split.notes[0].find(c.canonical), std::string::npos) << split.notes[0];
    if (c.score != 0) {
      EXPECT_EQ(split.lujvo.score, c.score);
    }
    const ScoreTerms& t = split.lujvo.terms;
    EXPECT_EQ(
        t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points,
        split.lujvo.score);
    EXPECT_EQ(t.hyphens.count, 1);
  }
}

TEST(SplitVerdicts, AGismuIsSplitAsItsOwnRafsiAndALoneRafsiIsRefused) {
  const Result<SplitWord> gismu = Shipped().Split("mlatu");
  ASSERT_TRUE(gismu.Ok());
  EXPECT_EQ(gismu.Value().kind, Kind::Gismu);
  ASSERT_EQ(gismu.Value().tanru.size(), 1u);
  EXPECT_EQ(gismu.Value().tanru[0].keyword, "CAT");
  EXPECT_FALSE(gismu.Value().notes.empty());
  const struct {
    std::string_view word;
    std::string message;
  } refused[] = {
      {"tce",
       "\"tce\" is a rafsi of mutce (MUCH): a rafsi is no word of its own, it stands only inside a lujvo"},
      {"coi", "\"coi\" is a cmavo, and a rafsi of condi (DEEP), not a lujvo: a lujvo has two rafsi or more"},
      {"ge'u", "\"ge'u\" is a cmavo, and a rafsi of gerku (DOG), not a lujvo: a lujvo has two rafsi or more"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(Shipped().Split(c.word).Failure().message, c.message);
  }
}

// A name made of rafsi, and words of other kinds, are refused with the
// translate mode's message; what they are is told in the result filled.
TEST(SplitVerdicts, AWordOfAnotherKindIsRefusedAndToldForWhatItIs) {
  SplitWord split;
  const std::optional<Error> name = Shipped().Split("lojban", split);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->message, "Bad lujvo.  Can't end with a consonant.");
  EXPECT_EQ(split.kind, Kind::Cmevla);
  ASSERT_EQ(split.lujvo.parts.size(), 2u);
  EXPECT_EQ(split.lujvo.parts[0].rafsi, "loj");
  EXPECT_EQ(split.tanru[1].gismu, "bangu");
  const struct {
    std::string_view word;
    Kind kind;
  } others[] = {{"spageti", Kind::Fuhivla},
                {"djan", Kind::Cmevla},
                {".iseci'i", Kind::CmavoCompound},
                {"bautavla", Kind::NotAWord},
                {"gerzdage", Kind::Lujvo}};
  for (const auto& c : others) {
    EXPECT_TRUE(Shipped().Split(c.word, split)) << c.word;
    EXPECT_EQ(split.kind, c.kind) << c.word;
  }
  EXPECT_TRUE(split.lujvo.parts.empty() || split.kind != Kind::Cmevla);
}

TEST(SplitVerdicts, ReadsAWordAsPeopleTypeIt) {
  const std::string expected = [] {
    SplitWord s;
    EXPECT_FALSE(Shipped().Split("ge'uzda", s));
    return s.lujvo.word + " " + std::to_string(s.lujvo.score) + " " + s.tanru[0].keyword;
  }();
  for (const std::string_view typed : {"ge\xE2\x80\x99uzda", "ge\xE2\x80\x98uzda", "ge\xCA\xBCuzda",
                                       "gehuzda", "GEHUZDA", ".ge'uzda.", " ge'uzda\t"}) {
    SCOPED_TRACE(std::string(typed));
    SplitWord s;
    ASSERT_FALSE(Shipped().Split(typed, s));
    EXPECT_EQ(s.lujvo.word + " " + std::to_string(s.lujvo.score) + " " + s.tanru[0].keyword, expected);
    EXPECT_EQ(s.word, TrimBlanks(typed));
  }
}

// A comma marks a syllable break, as in check: split reads the word as
// check does, never as if the comma were not there.
TEST(SplitVerdicts, ASyllableBreakIsReadAsCheckReadsIt) {
  const struct {
    std::string_view word;
    Kind kind;
    std::string_view rafsi;  // empty for a word refused
  } cases[] = {
      {"tamxau", Kind::Lujvo, "tam xau"},
      {"tamxa,u", Kind::Fuhivla, ""},  // xa,u is two syllables: no rafsi xau
      {"ger,zda", Kind::Lujvo, "ger zda"},
      {"so,cyverCpa", Kind::Lujvo, "soc ver cpa"},
      {"ku\xE2\x80\x98"
       "eb,o",
       Kind::CmavoCompound, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    SplitWord split;
    const std::optional<Error> error = Shipped().Split(c.word, split);
    const Result<Checked> checked = Shipped().Check(c.word);
    ASSERT_TRUE(checked.Ok());
    EXPECT_EQ(checked.Value().kind, c.kind);
    EXPECT_EQ(split.kind, c.kind);
    EXPECT_EQ(error.has_value(), c.rafsi.empty());
    if (error) {
      EXPECT_TRUE(WholeCharacters(error->message)) << error->message;
      continue;
    }
    std::string rafsi;
    for (const Part& p : split.lujvo.parts) rafsi += (rafsi.empty() ? "" : " ") + p.rafsi;
    EXPECT_EQ(rafsi, c.rafsi);
  }
}

TEST(SplitVerdicts, ALujvoOfMoreRafsiThanTheModeReadsIsSplit) {
  const Result<SplitWord> split = Shipped().Split("ki'orgratretrefrinynidysnidu");
  ASSERT_TRUE(split.Ok()) << split.Failure().message;
  std::string gismu;
  for (const Entry& e : split.Value().tanru) gismu += e.gismu + " ";
  EXPECT_EQ(gismu, "kilto grake mitre mitre frinu snidu snidu ");
  EXPECT_TRUE(split.Value().canonical);
  // It is the best lujvo of its tanru: no other is named.
  EXPECT_EQ(split.Value().best, "");
}

TEST(SplitVerdicts, ComparesALujvoWithTheBestOfItsTanruWhenAsked) {
  const Result<SplitWord> asked = Shipped().Split("klamygau");
  ASSERT_TRUE(asked.Ok());
  EXPECT_EQ(asked.Value().best, "klagau");
  EXPECT_EQ(asked.Value().bestScore, 26653);
  EXPECT_EQ(asked.Value().lujvo.score, 24523);
  ASSERT_EQ(asked.Value().notes.size(), 1u);
  EXPECT_EQ(asked.Value().notes[0], "not the best lujvo of its tanru: klagau scores 26653, klamygau 24523");
  const Result<SplitWord> notAsked = Shipped().Split("klamygau", {.compareBest = false});
  EXPECT_EQ(notAsked.Value().best, "");
  EXPECT_TRUE(notAsked.Value().notes.empty());
}

// Every message quotes whole characters: where a word is cut to fit, it is
// cut between characters, and a character is quoted whole.
TEST(Messages, NeverCutACharacter) {
  std::vector<std::string> texts;
  for (const std::string_view character : {"\xC3\xA9", "\xE2\x80\x99", "\xF0\x9F\x98\x80", "\xCA\xBC"}) {
    std::string t;
    while (t.size() < 90) t += "ger" + std::string(character);
    texts.push_back(t);
    for (std::size_t cut = 70; cut <= 80; ++cut) {
      if (WholeCharacters(t.substr(0, cut))) texts.push_back(t.substr(0, cut));
    }
    texts.push_back("gerzda" + std::string(character));
    texts.push_back(std::string(character) + "gerzda");
    texts.push_back("ge" + std::string(character) + "uzda" + std::string(character));
  }
  int refused = 0;
  for (const std::string& t : texts) {
    SCOPED_TRACE(testing::PrintToString(t));
    ASSERT_TRUE(WholeCharacters(t));
    SplitWord split;
    if (const std::optional<Error> error = Shipped().Split(t, split)) {
      ++refused;
      EXPECT_TRUE(WholeCharacters(error->message)) << error->message;
    }
    const Result<Checked> checked = Shipped().Check(t);
    if (checked) {
      for (const Problem& p : checked.Value().problems) EXPECT_TRUE(WholeCharacters(p.message)) << p.message;
      for (const std::string& n : checked.Value().notes) EXPECT_TRUE(WholeCharacters(n)) << n;
    }
    const std::string_view words[] = {"dog", t};
    const Result<Ranking> made = Shipped().Make(words);
    ASSERT_FALSE(made.Ok());
    EXPECT_TRUE(WholeCharacters(made.Failure().message)) << made.Failure().message;
  }
  EXPECT_GT(refused, 20);
}

// Bytes of a character beyond ASCII (or a digit) that the translate mode
// reads into a "rafsi" the dictionary lacks: the message names the
// character, whole, rather than the mode's "Cannot find" with part of it.
TEST(Messages, NeverCutACharacterTheModeTakesIntoARafsi) {
  const struct {
    std::string_view word;
    std::string_view message;
  } cases[] = {
      {"ba\xDE\x90"
       "0a",
       "\"\xDE\x90\" (character 3) is not a lojban letter"},
      {"ba\xC3\xA9"
       "a",
       "\"\xC3\xA9\" (character 3) is not a lojban letter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.word)));
    SplitWord split;
    const std::optional<Error> error = Shipped().Split(c.word, split);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, c.message);
    EXPECT_TRUE(WholeCharacters(error->message));
  }
}

}  // namespace
}  // namespace kv::words
