/*
 * Checks the way from a word to its rafsi and the way back: splitting a word into rafsi with their
 * shapes, hyphens and faults, and choosing the hyphens that join given rafsi into a word. Tables
 * of chosen words fix the results of strict and lenient reading, and a further table fixes each
 * hyphen with its reason. The last test joins the two halves: random rafsi are put together here
 * and by the lujvo maker, both must give the same word, and that word must read back strictly. The
 * same cluster tables serve all these calls.
 */
#include "morphology/rafsi_string.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/construction.h"
#include "support/engine_records.h"
#include "support/rafsi_strings.h"

namespace kv {
namespace {

using test::Tables;

// Writes readings as one line so that a table can hold them as text. A hyphen is printed after the
// piece it follows, so gerkyzdani becomes "gerk(CVCC)y zdani(CCVCV) | ". Each reading closes with
// a bar, and no reading at all gives an empty string.
std::string Readings(const std::vector<RafsiReading>& readings) {
  std::string text;
  for (const RafsiReading& r : readings) {
    for (const RafsiPiece& p : r.Pieces)
      text += p.Text + "(" + std::string(ShapeName(p.Shape)) + ")" + p.Hyphen + " ";
    text += "| ";
  }
  return text;
}

TEST(ReadRafsiString, ReadsTheShapesAndHyphensOfAWord) {
  struct Case {
    std::string word;
    std::string strict;   // every strict reading
    std::string lenient;  // the first lenient reading with a fault, or ""
  };
  const Case cases[] = {
      {"gerzda", "ger(CVC) zda(CCV) | ", ""},
      {"gerkyzdani", "gerk(CVCC)y zdani(CCVCV) | ", ""},
      {"sairzbata'u", "sai(CVV)r zba(CCV) ta'u(CV'V) | ", ""},
      {"ro'inre'o", "ro'i(CV'V)n re'o(CV'V) | ", ""},
      // A four-letter rafsi without its y is a lenient reading too.
      {"zbazbasysarji", "zba(CCV) zbas(CCVC)y sarji(CVCCV) | ", "zbaz(CCVC) bas(CVC)y sarji(CVCCV) | "},
      {"lojbangri", "loj(CVC) ban(CVC) gri(CCV) | ", ""},
      // Words a strict reading refuses, each for one junction.
      {"gerkzda", "", "gerk(CVCC) zda(CCV) | "},
      {"patta'a", "", "pat(CVC) ta'a(CV'V) | "},
      {"landja", "", "lan(CVC) dja(CCV) | "},
      {"ro'irre'o", "", "ro'i(CV'V)r re'o(CV'V) | "},
      {"ro'inze'o", "", "ro'i(CV'V)n ze'o(CV'V) | "},
      // A single rafsi, a gismu, a name's end: no lujvo.
      {"zda", "", ""},
      {"mlatu", "", ""},
      {"lojban", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Compares the whole list, so a second strict reading of a word would fail here as well as a
    // wrong one.
    EXPECT_EQ(Readings(ReadRafsiString(c.word, Tables(), RafsiStringEnd::Vowel, false)), c.strict);
    std::vector<RafsiReading> faulty;
    for (const RafsiReading& r : ReadRafsiString(c.word, Tables(), RafsiStringEnd::Vowel, true)) {
      // Readings without a fault are passed over, and only the first faulty one is kept; any later
      // ones are left unchecked.
      if (r.FaultCount() > 0 && faulty.empty()) faulty.push_back(r);
    }
    EXPECT_EQ(Readings(faulty), c.lenient);
  }
}

TEST(ReadRafsiString, NamesTheFaultOfEachJunction) {
  struct Case {
    std::string word;
    JunctionFault fault;
  };
  // Each word has one bad junction: gerk lacks its y, t meets t, n comes before dj, the hyphen r
  // stands before an r, and the hyphen n stands before z, not r.
  const Case cases[] = {
      {"gerkzda", JunctionFault::LongRafsiWithoutY},   {"patta'a", JunctionFault::ImpermissiblePair},
      {"landja", JunctionFault::ForbiddenTriple},      {"ro'irre'o", JunctionFault::HyphenRBeforeR},
      {"ro'inze'o", JunctionFault::HyphenNNotBeforeR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::vector<RafsiReading> readings = ReadRafsiString(c.word, Tables(), RafsiStringEnd::Vowel, true);
    // Stops before front() is called on an empty list.
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front().Faults, std::vector<JunctionFault>{c.fault});
  }
}

// With a consonant ending, a single rafsi such as pav is a reading, whereas zda alone is none
// under the vowel ending. The vowel at the end of gerzda rules it out here.
TEST(ReadRafsiString, ANameEndsInARafsiThatEndsInAConsonant) {
  EXPECT_EQ(Readings(ReadRafsiString("lojbangirz", Tables(), RafsiStringEnd::Consonant, false)),
            "loj(CVC) ban(CVC) girz(CVCC) | ");
  EXPECT_EQ(Readings(ReadRafsiString("pav", Tables(), RafsiStringEnd::Consonant, false)), "pav(CVC) | ");
  EXPECT_EQ(Readings(ReadRafsiString("gerzda", Tables(), RafsiStringEnd::Consonant, false)), "");
}

// The last argument lists break positions as letter offsets. A break at 2 gives sa-icli and cuts
// the ai in two, so sai cannot be read; a break at 3 falls between sai and cli and does no harm.
TEST(ReadRafsiString, ASyllableBreakInsideADiphthongUnmakesACvvRafsi) {
  EXPECT_EQ(Readings(ReadRafsiString("saicli", Tables(), RafsiStringEnd::Vowel, false, {2})), "");
  EXPECT_EQ(Readings(ReadRafsiString("saicli", Tables(), RafsiStringEnd::Vowel, false, {3})),
            "sai(CVV) cli(CCV) | ");
}

// For a CVV or CV'V rafsi at the front, the cases show three outcomes: soi + sai takes r, ro'i +
// re'o takes n because an r follows, and sai + cli takes nothing. With a third rafsi the r is back
// even before a CCV, as in sairzbata'u.
TEST(RequiredHyphens, PutsEachHyphenForItsReason) {
  struct Case {
    std::vector<std::pair<std::string, RafsiShape>> rafsi;
    std::string lujvo;
    // One reason for each junction, None included, so there is always one fewer than there are
    // rafsi.
    std::vector<HyphenReason> reasons;
  };
  using S = RafsiShape;
  using R = HyphenReason;
  const Case cases[] = {
      {{{"ger", S::CVC}, {"zda", S::CCV}}, "gerzda", {R::None}},
      {{{"pat", S::CVC}, {"ta'a", S::CVhV}}, "patyta'a", {R::ImpermissiblePair}},
      {{{"lan", S::CVC}, {"dja", S::CCV}}, "lanydja", {R::ForbiddenTriple}},
      {{{"gerk", S::CVCC}, {"zda", S::CCV}}, "gerkyzda", {R::LongRafsi}},
      {{{"soi", S::CVV}, {"sai", S::CVV}}, "soirsai", {R::FirstCvv}},
      {{{"sai", S::CVV}, {"cli", S::CCV}}, "saicli", {R::None}},
      {{{"ro'i", S::CVhV}, {"re'o", S::CVhV}}, "ro'inre'o", {R::FirstCvv}},
      {{{"sai", S::CVV}, {"zba", S::CCV}, {"ta'u", S::CVhV}}, "sairzbata'u", {R::FirstCvv, R::None}},
      {{{"zba", S::CCV}, {"sai", S::CVV}, {"ta'u", S::CVhV}}, "zbasaita'u", {R::None, R::None}},
      {{{"tos", S::CVC}, {"mabru", S::CVCCV}}, "tosymabru", {R::Tosmabru}},
      {{{"tos", S::CVC}, {"marce", S::CVCCV}}, "tosmarce", {R::None}},  // rc may not begin a word
      {{{"nak", S::CVC}, {"kem", S::CVC}, {"cin", S::CVC}, {"ctu", S::CCV}},
       "nakykemcinctu",
       {R::ImpermissiblePair, R::None, R::None}},
      // A chain of CVC rafsi up to a y: the first falls off without one
      // (pa smadysai), unless a joint could not begin a word.
      {{{"pas", S::CVC}, {"mad", S::CVC}, {"sai", S::CVV}},
       "pasymadysai",
       {R::Tosmabru, R::ImpermissiblePair}},
      {{{"pat", S::CVC}, {"nad", S::CVC}, {"sai", S::CVV}}, "patnadysai", {R::None, R::ImpermissiblePair}},
      {{{"pas", S::CVC}, {"lin", S::CVC}, {"kem", S::CVC}, {"kai", S::CVV}},
       "paslinkemkai",
       {R::None, R::None, R::None}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lujvo);
    std::vector<RafsiPiece> pieces;
    // The pieces go in without hyphens. RequiredHyphens returns them in a separate list, and
    // JoinRafsi sets them between the pieces.
    for (const auto& [text, shape] : c.rafsi) pieces.push_back({text, shape, "", 0});
    const std::vector<RequiredHyphen> hyphens = RequiredHyphens(pieces, Tables());
    EXPECT_EQ(JoinRafsi(pieces, hyphens), c.lujvo);
    std::vector<HyphenReason> reasons;
    reasons.reserve(hyphens.size());
    for (const RequiredHyphen& h : hyphens) reasons.push_back(h.Reason);
    // The word alone would not tell the reasons apart: patyta'a, lanydja, gerkyzda and tosymabru
    // all take a y, each for a different reason.
    EXPECT_EQ(reasons, c.reasons);
  }
}

// The hyphens put here are those the lujvo maker puts: the same lujvo for
// every string of rafsi, on made-up rafsi of every shape and place.
TEST(RequiredHyphens, AgreeWithTheLujvoMaker) {
  // The fixed seed repeats the same number sequence in each run, so the round printed by a failure
  // can be reached again.
  std::mt19937 rng(20240917);
  // Indexed below by the numeric value of RafsiShape, so the order here must follow that
  // enumeration; a shape added or moved there has to be matched here.
  const std::uint8_t forms[] = {FormCVC,  FormCCV,  FormCVV,   FormCVhV,
                                FormCVCC, FormCCVC, FormCVCCV, FormCCVCV};
  for (int round = 0; round < 30000; ++round) {
    // Runs through lengths 2 to 6 in turn: round 0 gives 2, round 4 gives 6, round 5 gives 2
    // again.
    const int count = 2 + round % 5;
    const std::vector<RafsiPiece> pieces = test::MadeRafsiString(rng, count, Tables());
    TanruRecord tanru;
    for (const RafsiPiece& p : pieces) {
      // Components are numbered from 1, hence the count goes up before it is used as the index.
      TanruComponent& c = tanru.Components[++tanru.Count];
      c.Rafsi[1] = p.Text;
      c.Form[1] = forms[static_cast<int>(p.Shape)];
      // Only slot 1 is filled, and it is marked as chosen, so the rafsi are settled and the
      // hyphens are all that the two sides can differ in.
      c.ChosenSlot = 1;
    }
    // The hyphens must be chosen before assembly, which leaves the finished word in tanru.Lujvo.
    test::ChooseHyphens(Tables(), tanru);
    test::AssembleLujvo(tanru);
    const std::string ours = JoinRafsi(pieces, RequiredHyphens(pieces, Tables()));
    ASSERT_EQ(ours, std::string(tanru.Lujvo.view())) << round;
    // ... and the word so made reads back strictly as the same rafsi.
    const std::vector<RafsiReading> readings = ReadRafsiString(ours, Tables(), RafsiStringEnd::Vowel, false);
    ASSERT_FALSE(readings.empty()) << ours;
    // Spelled gives the reading back as a word with its hyphens, so a hyphen lost or misread shows
    // here; the number of pieces then shows a word cut into more or fewer rafsi than went in.
    ASSERT_EQ(readings.front().Spelled(), ours);
    ASSERT_EQ(readings.front().Pieces.size(), pieces.size()) << ours;
  }
}

}  // namespace
}  // namespace kv
