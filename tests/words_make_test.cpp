// The library surface's Make beyond the full-screen program's tanru: rafsi
// given with their dashes, tanru of any length, lists of any length, the
// names of a tanru; the texts-only result the same as the whole one; and
// the round trips: every name formed splits back into its rafsi, and every
// lujvo of a tanru with rafsi given holds them where they were given.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/shipped_engine.h"
#include "words/words.h"

namespace kv::words {
namespace {

Engine OpenShipped() { return test::OpenShippedEngine(); }
Engine& Shipped() { return test::ShippedEngine(); }

std::string Words(const Ranking& r) {
  std::string out = "# " + std::to_string(r.formed);
  for (const Lujvo& l : r.lujvo) out += " " + l.word + ":" + std::to_string(l.score);
  return out;
}

std::string Words(const RankedWords& r) {
  std::string out = "# " + std::to_string(r.formed);
  for (const RankedWords::Word& w : r.words)
    out += " " + std::string(r.Text(w)) + ":" + std::to_string(w.score);
  return out;
}

// The gismu of the shipped dictionary, in file order.
const std::vector<std::string>& Gismu() {
  static const std::vector<std::string> gismu = [] {
    std::vector<std::string> list;
    // Every gismu of the list splits as its own rafsi, which gives its word.
    for (const std::string_view g :
         {"gerku", "zdani", "mlatu", "kerlo", "logji", "bangu", "girzu", "tavla", "klama", "gasnu",
          "bloti", "nelci", "zmadu", "sanmi", "zbasu", "taxfu", "condi", "jendu", "cmalu", "bacru",
          "patfu", "mamta", "blanu", "cukta", "barda", "tadji", "solri", "ralju", "nobli", "djedi",
          "nicte", "kilto", "grake", "mitre", "frinu", "snidu", "lacpu", "slasi", "jukni", "frati"}) {
      list.emplace_back(g);
    }
    return list;
  }();
  return gismu;
}

TEST(MakeNotation, ARafsiGivenWithItsDashesStandsWhereItWasGiven) {
  const struct {
    std::vector<std::string_view> words;
    std::string best;
  } cases[] = {
      {{"-lat-", "kerlo"}, "latkerlo"},   {{"-mlat-", "kerlo"}, "mlatykerlo"},
      {{"lat-", "kerlo"}, "latkerlo"},    {{"gerku", "-kerlo"}, "gerkerlo"},
      {{"barb-", "tadji"}, "barbytadji"},  // barb is no rafsi of the dictionary: CVCC by its letters
      {{"DOG", "-ZDA"}, "gerzda"},        {{"-lat-", "-ker-", "-lat-", "zdani"}, "latkerlatyzda"},
  };
  for (const auto& c : cases) {
    const Result<Ranking> made = Shipped().Make(c.words);
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    ASSERT_FALSE(made.Value().lujvo.empty());
    EXPECT_EQ(made.Value().lujvo[0].word, c.best);
  }
  // A rafsi an entry has names the entry; one none has, nothing.
  const Ranking given = Shipped().Make({"barb-", "-lat-", "zdani"}).Value();
  EXPECT_EQ(given.tanru[0].gismu, "");
  EXPECT_EQ(given.tanru[1].gismu, "mlatu");
  EXPECT_EQ(given.formed, 2U);  // barb lat, then zda or zdani
  const struct {
    std::vector<std::string_view> words;
    std::string message;
  } refused[] = {
      {{"dog", "lat-"}, "\"lat-\" can only begin the tanru"},
      {{"-kerlo", "dog"}, "\"-kerlo\" can only end the tanru"},
      {{"-xyq-", "dog"}, "\"-xyq-\" is not a rafsi"},
      {{"-lat-", "nosuchword"}, "Cannot find \"NOSUCHWORD\" in the dictionary"},
      {{"nosuchword", "-xyq-"}, "Cannot find \"NOSUCHWORD\" in the dictionary"},
  };
  for (const auto& c : refused) {
    const Result<Ranking> made = Shipped().Make(c.words);
    ASSERT_FALSE(made.Ok()) << c.message;
    EXPECT_EQ(made.Failure().message, c.message);
  }
}

TEST(MakeLong, ATanruOfAnyLength) {
  // The official list's lujvo of seven rafsi is the best of its tanru.
  const Result<Ranking> seven =
      Shipped().Make({"kilto", "grake", "mitre", "mitre", "frinu", "snidu", "snidu"});
  ASSERT_TRUE(seven.Ok()) << seven.Failure().message;
  EXPECT_EQ(seven.Value().formed, 32U);
  EXPECT_EQ(seven.Value().lujvo[0].word, "ki'orgratretrefrinynidysnidu");
  // Twenty parts and more: every listed word spelled from its parts and
  // scored by its terms, best first.
  std::vector<std::string_view> words;
  for (std::size_t k = 0; k < 24; ++k) words.push_back(Gismu()[k % Gismu().size()]);
  const Result<Ranking> long24 = Shipped().Make(words);
  ASSERT_TRUE(long24.Ok()) << long24.Failure().message;
  ASSERT_EQ(long24.Value().lujvo.size(), 32u);
  EXPECT_GT(long24.Value().formed, 1000000U);
  int previous = long24.Value().lujvo[0].score;
  for (const Lujvo& l : long24.Value().lujvo) {
    std::string spelled;
    for (const Part& p : l.parts) spelled += p.rafsi + p.hyphen;
    EXPECT_EQ(spelled, l.word);
    ASSERT_EQ(l.parts.size(), 24u);
    const ScoreTerms& t = l.terms;
    EXPECT_EQ(
        t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points,
        l.score);
    EXPECT_LE(l.score, previous);
    previous = l.score;
  }
}

TEST(MakeList, ListsAsManyAsAskedAndCountsAll) {
  EXPECT_EQ(Words(Shipped().Make({"dog", "nest"}, {.list = 2}).Value()), "# 6 gerzda:26622 ge'uzda:26133");
  EXPECT_EQ(Words(Shipped().Make({"dog", "nest"}, {.list = 0}).Value()), "# 6");
  const Ranking all = Shipped().Make({"DOG", "TALK", "LANGUAGE", "NEST"}, {.all = true}).Value();
  EXPECT_EQ(all.formed, 54U);
  EXPECT_EQ(all.lujvo.size(), 54u);
  // The first 32 of every one are the 32 the default lists.
  const Ranking default32 = Shipped().Make({"DOG", "TALK", "LANGUAGE", "NEST"}).Value();
  for (std::size_t k = 0; k < default32.lujvo.size(); ++k)
    EXPECT_EQ(all.lujvo[k].word, default32.lujvo[k].word);
  // zdani gives zda or zdan inside a tanru, zda or zdani at its end: 2^17 lujvo.
  std::vector<std::string_view> many(17, "zdani");
  const Result<Ranking> tooMany = Shipped().Make(many, {.all = true});
  ASSERT_FALSE(tooMany.Ok());
  EXPECT_EQ(tooMany.Failure().message,
            "The tanru forms 131072 lujvo, more than the 100000 that can be listed");
}

TEST(MakeCmevla, TheNamesOfATanru) {
  const Ranking names = Shipped().Make({"logji", "bangu", "girzu"}, {.cmevla = true}).Value();
  EXPECT_EQ(names.formed, 12U);
  EXPECT_EQ(names.lujvo[0].word, "lojbaugir");
  bool lojbangirz = false;
  for (const Lujvo& l : names.lujvo) lojbangirz = lojbangirz || l.word == "lojbangirz";
  EXPECT_TRUE(lojbangirz);
  // One word is a name; by default la may stand in one.  lat: 3 letters
  // 29000, no hyphen 500, CVC 50, a vowel 1; mlat: 4 letters, CCVC 40.
  EXPECT_EQ(Words(Shipped().Make({"mlatu"}, {.cmevla = true}).Value()), "# 2 lat:29551 mlat:28541");
  EXPECT_EQ(Words(Shipped().Make({"mlatu", "kerlo"}, {.cmevla = true}).Value()),
            "# 4 latker:26602 latkerl:25572 mlatyker:24492 mlatykerl:23462");
  // By the book's rule only after a consonant: mlat, not lat.
  Engine book = OpenShipped();
  book.SetRules({.bookNames = true});
  EXPECT_EQ(Words(book.Make({"mlatu", "kerlo"}, {.cmevla = true}).Value()),
            "# 2 mlatyker:24492 mlatykerl:23462");
  EXPECT_EQ(Shipped().Make({"mlatu"}).Failure().message, "A lujvo must be made of more than one gismu");
}

// The texts-only result holds the words and scores of the whole one, for
// tanru of every length, lists of every length, lujvo and names.
TEST(MakeRankedWords, TheSameWordsAsTheWholeRanking) {
  std::mt19937 rng(5);
  RankedWords ranked;
  Ranking whole;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string_view> words;
    const std::size_t n = 1 + rng() % 9;
    for (std::size_t k = 0; k < n; ++k) words.push_back(Gismu()[rng() % Gismu().size()]);
    MakeOptions options{.list = static_cast<std::size_t>(rng() % 40), .cmevla = rng() % 4 == 0};
    options.all = rng() % 10 == 0;
    const std::optional<Error> a = Shipped().Make(words, whole, options);
    const std::optional<Error> b = Shipped().Make(words, ranked, options);
    ASSERT_EQ(a.has_value(), b.has_value()) << round;
    if (a) {
      EXPECT_EQ(a->message, b->message);
    } else {
      ASSERT_EQ(Words(whole), Words(ranked)) << round;
    }
  }
}

// Every name that Make forms is read back by Split into the rafsi it was
// formed from (and said to be a name), under either rule of la.
TEST(RoundTrip, EveryNameMakeFormsSplitsBackIntoItsRafsi) {
  std::mt19937 rng(6);
  int read = 0;
  for (const bool bookNames : {false, true}) {
    Engine engine = OpenShipped();
    engine.SetRules({.bookNames = bookNames});
    for (int round = 0; round < 300; ++round) {
      std::vector<std::string_view> words;
      const std::size_t n = 2 + rng() % 3;
      for (std::size_t k = 0; k < n; ++k) words.push_back(Gismu()[rng() % Gismu().size()]);
      const Ranking names = engine.Make(words, {.all = true, .cmevla = true}).Value();
      for (const Lujvo& name : names.lujvo) {
        SplitWord split;
        ASSERT_TRUE(engine.Split(name.word, split)) << name.word;
        ASSERT_EQ(split.kind, Kind::Cmevla) << name.word;
        ASSERT_EQ(split.lujvo.parts.size(), name.parts.size()) << name.word;
        for (std::size_t k = 0; k < name.parts.size(); ++k) {
          EXPECT_EQ(split.lujvo.parts[k].rafsi, name.parts[k].rafsi) << name.word;
          EXPECT_EQ(split.lujvo.parts[k].hyphen, name.parts[k].hyphen) << name.word;
          EXPECT_EQ(split.tanru[k].gismu, words[k]) << name.word;
        }
        ++read;
      }
    }
  }
  EXPECT_GT(read, 5000);
}

// Every lujvo of a tanru with rafsi given, each where the notation puts it,
// splits back with the given rafsi in their places.
TEST(RoundTrip, EveryRafsiGivenStandsInTheLujvoWhereItWasGiven) {
  std::mt19937 rng(7);
  // Rafsi of the dictionary by place: inside (CVC, CCV, CVV, CV'V, CVCC,
  // CCVC) and at the end (CCV, CVV, CV'V, CVCCV, CCVCV).
  const std::vector<std::string> inside = {
      "ger",  "zda", "lat", "ker", "loj",  "ban",  "tav",  "kla",  "gau",  "nei",  "zma",  "sai", "zba",
      "ta'u", "coi", "jed", "cma", "ba'u", "gerk", "mlat", "kerl", "bang", "klam", "tavl", "zdan"};
  const std::vector<std::string> end = {"zda",   "gau",   "zma",   "ba'u", "ta'u",
                                        "kerlo", "zdani", "mlatu", "bangu"};
  int checked = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::size_t n = 2 + rng() % 6;
    std::vector<std::string> words;
    std::vector<std::string> given(n);
    for (std::size_t k = 0; k < n; ++k) {
      if (rng() % 2 == 0) {
        words.push_back(Gismu()[rng() % Gismu().size()]);
        continue;
      }
      const bool last = k + 1 == n;
      given[k] = last ? end[rng() % end.size()] : inside[rng() % inside.size()];
      const bool first = k == 0;
      words.push_back(first && rng() % 2 == 0  ? given[k] + "-"
                      : last && rng() % 2 == 0 ? "-" + given[k]
                                               : "-" + given[k] + "-");
    }
    const std::vector<std::string_view> views(words.begin(), words.end());
    const Result<Ranking> made = Shipped().Make(views, {.list = 3});
    ASSERT_TRUE(made.Ok()) << made.Failure().message;
    for (const Lujvo& lujvo : made.Value().lujvo) {
      const Result<SplitWord> split = Shipped().Split(lujvo.word, {.compareBest = false});
      ASSERT_TRUE(split.Ok()) << lujvo.word << ": " << split.Failure().message;
      ASSERT_EQ(split.Value().lujvo.parts.size(), n) << lujvo.word;
      for (std::size_t k = 0; k < n; ++k) {
        if (!given[k].empty()) {
          EXPECT_EQ(split.Value().lujvo.parts[k].rafsi, given[k]) << lujvo.word;
        }
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 5000);
}

}  // namespace
}  // namespace kv::words
