// Names (cmevla) made of the rafsi of a tanru: the book's example, the
// hyphens a name takes and those it does not, the rule of la, lai and doi,
// every choice spelled one by one against the ranked list, and every name
// formed read back into the rafsi it was formed from.
#include "morphology/cmevla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "morphology/long_tanru.h"
#include "morphology/rafsi_string.h"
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

std::vector<TanruPart> PartsOfGismu(std::initializer_list<std::string_view> gismu) {
  std::vector<TanruPart> parts;
  for (const std::string_view g : gismu) {
    const auto e = std::find_if(Shipped().Entries.begin(), Shipped().Entries.end(), [&](const GismuEntry& x) {
      return ToUpper(Text80(g)) == ToUpper(Text80(x.Gismu.view()));
    });
    if (e == Shipped().Entries.end()) {
      ADD_FAILURE() << "no gismu " << g;
      continue;
    }
    parts.push_back(PartOfEntry(*e));
  }
  return parts;
}

// One rafsi per part, its form read off its letters.
std::vector<TanruPart> PartsOfRafsi(std::initializer_list<std::string_view> rafsi) {
  std::vector<TanruPart> parts;
  for (const std::string_view r : rafsi) parts.push_back({PartRafsi{Text5(r), FormOfLetters(Clusters(), r)}});
  return parts;
}

std::set<std::string> Words(const LongFormation& f) {
  std::set<std::string> words;
  for (const LongWord& w : f.Best) words.insert(w.Word);
  return words;
}

std::string OnlyName(const std::vector<TanruPart>& parts, NameRules rules = {}) {
  const LongFormation f = FormCmevla(Clusters(), parts, DefaultListLength, rules);
  return f.Best.size() == 1 ? f.Best[0].Word : "(" + std::to_string(f.Best.size()) + " names)";
}

// logji bangu girzu: the book's twelve names, lojbangirz among them.
TEST(Cmevla, TheTwelveNamesOfTheBooksExample) {
  const LongFormation f = FormCmevla(Clusters(), PartsOfGismu({"logji", "bangu", "girzu"}));
  const std::set<std::string> book = {"lojbangir",    "lojbaugir",     "lojbangygir",  "logjybangir",
                                      "logjybaugir",  "logjybangygir", "lojbangirz",   "lojbaugirz",
                                      "lojbangygirz", "logjybangirz",  "logjybaugirz", "logjybangygirz"};
  EXPECT_EQ(Words(f), book);
  EXPECT_EQ(f.Formed, 12U);
  ASSERT_EQ(f.Best.size(), 12U);
  EXPECT_EQ(f.Best[0].Word, "lojbaugir");  // the shortest, and CVV weighs most
  for (std::size_t i = 1; i < f.Best.size(); ++i) EXPECT_GE(f.Best[i - 1].Score, f.Best[i].Score);
}

TEST(Cmevla, TheHyphensANameTakes) {
  struct Case {
    std::vector<std::string_view> rafsi;
    std::string name;
  };
  const Case cases[] = {
      {{"pat", "tal"}, "patytal"},      // tt may not stand in a word
      {{"pat", "kal"}, "patkal"},       // tk may
      {{"ban", "djan"}, "bandjan"},     // ndj: only the pairs count in a name
      {{"soi", "sal"}, "soisal"},       // no r after a first CVV: a name does not fall apart
      {{"tos", "mabr"}, "tosmabr"},     // nor a y after a first CVC
      {{"gerk", "zdan"}, "gerkyzdan"},  // a four-letter rafsi always takes its y
      {{"sol"}, "sol"},                 // one rafsi is a name
  };
  for (const Case& c : cases) {
    std::vector<TanruPart> parts;
    for (const std::string_view r : c.rafsi)
      parts.push_back({PartRafsi{Text5(r), FormOfLetters(Clusters(), r)}});
    EXPECT_EQ(OnlyName(parts), c.name);
  }
}

TEST(Cmevla, TheLastPartGivesAConsonantFinalRafsiOrItsGismuCut) {
  // mlatu: lat, mlat, mlatu (cut: mlat, already a slot); kerlo: ker, kerl, kerlo.
  EXPECT_EQ(Words(FormCmevla(Clusters(), PartsOfGismu({"kerlo", "mlatu"}))),
            (std::set<std::string>{"kerlat", "kermlat", "kerlymlat"}));  // not kerlylat: la after y
  // A gismu form whose cut no slot holds gives its own; a CCV never ends a name.
  const std::vector<TanruPart> parts = {{{"ker", FormCVC}}, {{"zda", FormCCV}, {"zdani", FormCCVCV}}};
  const LongFormation f = FormCmevla(Clusters(), parts);
  ASSERT_EQ(f.Best.size(), 1U);
  EXPECT_EQ(f.Best[0].Word, "kerzdan");
  EXPECT_EQ(f.Best[0].Parts[1].Form, FormCCVC);
  EXPECT_EQ(f.Best[0].Parts[1].Slot, 1);
  // Nothing fits: a last part of a CCV and a CVV only.
  const std::vector<TanruPart> noEnd = {{{"ker", FormCVC}}, {{"zda", FormCCV}, {"dau", FormCVV}}};
  EXPECT_EQ(FormCmevla(Clusters(), noEnd).Formed, 0U);
}

TEST(Cmevla, LaLaiAndDoiOnlyAfterAConsonant) {
  struct Case {
    std::string_view name;
    std::size_t at;
  };
  constexpr std::size_t None = std::string_view::npos;
  const Case cases[] = {{"laplas", 0},     {"ilanas", 1},  {"nederlants", None}, {"doiskat", 0},
                        {"bandoin", None}, {"baylait", 3}, {"kerlat", None},     {"kerlylat", 5},
                        {"sa'ilat", 4},    {"ladoi", 0},   {"tosdoiklak", None}, {"kaidoilak", 3}};
  for (const Case& c : cases) EXPECT_EQ(ForbiddenNameSequence(c.name), c.at) << c.name;
  // mlatu kerlo: latker begins with la.
  const std::vector<TanruPart> parts = PartsOfRafsi({"lat", "ker"});
  EXPECT_EQ(OnlyName(parts), "(0 names)");
  EXPECT_EQ(OnlyName(parts, NameRules{.ForbidLaDoi = false}), "latker");
  EXPECT_FALSE(SplitCmevla(Clusters(), "latker"));
  EXPECT_TRUE(SplitCmevla(Clusters(), "latker", NameRules{.ForbidLaDoi = false}));
  // After a consonant, after a vowel and after a y.
  EXPECT_EQ(OnlyName(PartsOfRafsi({"ker", "lat"})), "kerlat");
  EXPECT_EQ(OnlyName(PartsOfRafsi({"bau", "lat"})), "(0 names)");
  EXPECT_EQ(OnlyName(PartsOfRafsi({"kerl", "lat"})), "(0 names)");
  EXPECT_EQ(OnlyName(PartsOfRafsi({"ker", "blan"})), "kerblan");  // la after b, inside the rafsi
}

TEST(Cmevla, SplitReadsOnlyNamesFormedByTheRules) {
  struct Case {
    std::string_view name;
    std::vector<std::string_view> rafsi;  // empty: refused
  };
  const Case cases[] = {
      {"lojbangirz", {"loj", "ban", "girz"}},
      {"logjybangygir", {"logj", "bang", "gir"}},
      {"patytal", {"pat", "tal"}},
      {"soisal", {"soi", "sal"}},
      {"pav", {"pav"}},
      {"ralj", {"ralj"}},
      {"pattal", {}},      // tt wants its y
      {"patykal", {}},     // a y no rule puts there
      {"lojbanggir", {}},  // a four-letter rafsi without its y
      {"soirsal", {}},     // an r is no hyphen of a name
      {"lojbangri", {}},   // ends in a vowel
      {"djan", {"djan"}},  // read by its shape alone: a CCVC
      {"djanbraun", {}},   // letters that fall into no rafsi
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto split = SplitCmevla(Clusters(), c.name);
    if (c.rafsi.empty()) {
      EXPECT_FALSE(split) << c.name;
      continue;
    }
    ASSERT_TRUE(split) << c.name;
    std::vector<std::string_view> got;
    for (const LongWordPart& p : *split) got.push_back(p.Rafsi.view());
    EXPECT_EQ(got, c.rafsi) << c.name;
  }
}

// Parts from the shipped dictionary and made-up ones with la, lai, doi in
// them, odd shapes and codes that do not fit their letters.
TanruPart RandomPart(std::mt19937& rng) {
  if (rng() % 3 != 0) return PartOfEntry(Shipped().Entries[rng() % Shipped().Entries.size()]);
  static constexpr std::string_view Pool[] = {"lat", "lai", "doi", "blan", "lak",  "dol",  "lakse", "kla",
                                              "bau", "tos", "mla", "ger",  "gerk", "pa'i", "zdani", "xyz"};
  TanruPart part;
  for (unsigned k = 1 + rng() % 3; k > 0; --k) {
    const std::string_view r = Pool[rng() % std::size(Pool)];
    const std::uint8_t form =
        rng() % 8 == 0 ? static_cast<std::uint8_t>(rng() % 9) : FormOfLetters(Clusters(), r);
    part.push_back(PartRafsi{Text5(r), form});
  }
  return part;
}

TEST(Cmevla, TheRankedListEqualsEveryChoiceSpelledAndEveryNameSplitsBack) {
  std::mt19937 rng(31);
  LongTanruFormer former(Clusters());
  int failures = 0;
  int names = 0;
  for (int run = 0; run < 3000 && failures < 3; ++run) {
    const std::size_t n = 1 + rng() % 5;
    std::vector<TanruPart> parts;
    for (std::size_t i = 0; i < n; ++i) parts.push_back(RandomPart(rng));
    const NameRules rules{.ForbidLaDoi = rng() % 5 != 0};
    // Every choice in the odometer's order, then a stable sort.
    std::vector<LongWord> all;
    std::vector<std::uint16_t> choice(n, 0);
    for (;;) {
      if (auto w = SpellCmevla(Clusters(), parts, choice, rules)) all.push_back(std::move(*w));
      std::size_t i = 0;
      while (i < n && ++choice[i] == parts[i].size()) choice[i++] = 0;
      if (i == n) break;
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const LongWord& a, const LongWord& b) { return a.Score > b.Score; });
    const std::size_t k = rng() % 2 == 0 ? 32 : 3;
    const LongFormation& f = former.Cmevla(parts, k, rules);
    bool same = f.Formed == all.size() && f.Best.size() == std::min(k, all.size());
    for (std::size_t i = 0; same && i < f.Best.size(); ++i) {
      same = f.Best[i].Word == all[i].Word && f.Best[i].Score == all[i].Score &&
             f.Best[i].Score == f.Best[i].Terms.Score();
    }
    if (!same && ++failures <= 3) {
      ADD_FAILURE() << "run " << run << ": " << all.size() << " names, long method " << f.Formed << ", first "
                    << (f.Best.empty() ? "none" : f.Best[0].Word) << " against "
                    << (all.empty() ? "none" : all[0].Word);
    }
    for (const LongWord& w : f.Best) {
      ++names;
      const auto split = SplitCmevla(Clusters(), w.Word, rules);
      bool back = split && split->size() == w.Parts.size();
      for (std::size_t i = 0; back && i < w.Parts.size(); ++i) {
        back = (*split)[i].Rafsi == w.Parts[i].Rafsi && (*split)[i].Form == w.Parts[i].Form &&
               (*split)[i].Hyphen == w.Parts[i].Hyphen;
      }
      if (!back && ++failures <= 3) ADD_FAILURE() << w.Word << " does not split back";
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(names, 5000);
}

}  // namespace
}  // namespace kv
