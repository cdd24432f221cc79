#include "morphology/word_analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/engine_records.h"
#include "support/rafsi_strings.h"

namespace kv {
namespace {

using test::Tables;

WordAnalysis Analyse(std::string_view typed, const RafsiLookup* lookup = nullptr,
                     MorphologyOptions options = {}) {
  return AnalyseTypedWord(typed, Tables(), lookup, options);
}

std::string PartsOf(const WordAnalysis& a) {
  std::string text;
  for (const WordPart& p : a.Parts) text += (text.empty() ? "" : " ") + p.Text + p.Hyphen;
  return text;
}

// The rafsi without their hyphens, where the word is cut.
std::string RafsiCut(const WordAnalysis& a) {
  std::string text;
  for (const WordPart& p : a.Parts) text += p.Text + " ";
  return text;
}

std::string RafsiLetters(const WordAnalysis& a) {
  std::string text;
  for (const WordPart& p : a.Parts) text += p.Text;
  return text;
}

std::string RulesOf(const WordAnalysis& a) {
  std::string text;
  for (const WordProblem& p : a.Problems) text += (text.empty() ? "" : " ") + p.Rule;
  return text;
}

std::string Describe(const WordAnalysis& a) {
  std::string text = std::string(WordKindName(a.Kind)) + " [" + PartsOf(a) + "] " + RulesOf(a);
  for (const WordProblem& p : a.Problems) text += "\n  " + p.Message;
  for (const std::string& n : a.Notes) text += "\n  note: " + n;
  return text;
}

// The words of the grammar's examples of each kind, each as its kind.
TEST(AnalyseWord, TellsEachKindOfWord) {
  struct Case {
    WordKind kind;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {WordKind::Gismu,
       {"creka", "lijda", "blanu", "mamta", "cukta", "patfu", "nanmu", "ninmu", "broda", "lojbo", "kobra"}},
      {WordKind::Lujvo,
       {"sampli",        "bralo'i",    "mampa'u",     "mamtypatfu",  "lerfyliste",      "nancyprali",
        "prunyplipe",    "vancysanmi", "soirsai",     "brivla",      "brivalsi",        "bridyvla",
        "bridyvalsi",    "cumfri",     "klezba",      "kixta'a",     "sniju'o",         "lerste",
        "patyta'a",      "mudysiclu",  "zunlyjamfu",  "zunlyjma",    "zuljamfu",        "zuljma",
        "ro'inre'o",     "rokre'o",    "saicli",      "zbasai",      "nunynau",         "sairzbata'u",
        "gerzda",        "gerzdani",   "ge'uzda",     "ge'urzdani",  "gerkyzda",        "gerkyzdani",
        "lotkle",        "blokle",     "lo'ikle",     "lotlei",      "blolei",          "lo'irlei",
        "lojbangri",     "lojbaugri",  "logjybangri", "lojbangirzu", "logjybangygirzu", "nakykemcinctu",
        "livgyterbilma", "jamkarce",   "lolgai",      "bisycla",     "tosymabru",       "zbazbasysarji"}},
      {WordKind::Fuhivla,
       {"spageti",         "kuarka",          "integrale",    "cidjrspageti",  "djarspageti",
        "tricrxaceru",     "ricrxaceru",      "saktrxaceru",  "cirlrbri",      "sincrkobra",
        "saskrkuarka",     "lerfrdjamo",      "lerldjamo",    "cmacrntegrale", "cmacrnintegrale",
        "dinjrnintegrale", "tarmrnintegrale", "bangrblgaria", "kulnrblgaria",  "gugdrblgaria",
        "bang,r,kore,a",   "kuln,r,kore,a",   "tci'ile",      "spraile",       "kulnr,farsi"}},
      {WordKind::Cmevla,
       {"djim.",   "djein.",     ".arnold.",   "pit.",      "katrinas.",  "kat,r,in.",   "katis.",
        "keit.",   "djanbraun.", "meris.",     "maris.",    "meiris.",    "merix.",      "marys.",
        "pav.",    "sol.",       "ralj.",      "nol.",      "lojbangirz", "NEderlants.", ".eLIS.",
        "dyGOL.",  "xrucTCOF.",  "va,uensas.", ".uil,iam.", ".uiliam.",   "maudzydyn.",  "fudjikos.",
        "djansn.", "tcarlz.",    "djonz.",     "xainrix.",  "kricnas.",   "sfietlanys.", "lex.",
        "smit.",   "xuaKIN.",    "carl.",      "kicotes.",  "ki'otes.",   "lojban."}},
      {WordKind::Cmavo, {".a",  ".e",  ".i",       ".o",     ".u",    "ba",     "ce",  "di",   "fo",  "gu",
                         ".au", ".ei", ".ia",      "o'u",    "u'e",   "ki'a",   "pei", "mi'o", "coi", "cu'u",
                         ".ie", ".ii", ".io",      ".iu",    ".ua",   ".ue",    ".ui", ".uo",  ".uu", ".y.",
                         "by",  "y'y", "ki'e'u'e", "ku'a'e", "sau'e", "bai'ai", "xau"}},
      {WordKind::CmavoCompound,
       {".iseci'i", "punaijecanai", "ki'e.u'e", "cy.ibu.abu", "da'amei", "soisai", "ro'ire'o", "lo'ilei",
        "xaceru", "bycy"}},
  };
  for (const Case& c : cases) {
    for (const std::string& word : c.words) {
      const WordAnalysis a = Analyse(word);
      EXPECT_EQ(a.Kind, c.kind) << word << ": " << Describe(a);
      EXPECT_TRUE(a.Problems.empty()) << word << ": " << Describe(a);
    }
  }
}

TEST(AnalyseWord, SplitsALujvoIntoItsRafsiAndHyphens) {
  struct Case {
    std::string word;
    std::string parts;
    std::vector<std::string> shapes;
  };
  const Case cases[] = {
      {"gerzda", "ger zda", {"CVC", "CCV"}},
      {"sairzbata'u", "sair zba ta'u", {"CVV", "CCV", "CV'V"}},
      {"ro'inre'o", "ro'in re'o", {"CV'V", "CV'V"}},
      {"gerkyzdani", "gerky zdani", {"CVCC", "CCVCV"}},
      {"zbazbasysarji", "zba zbasy sarji", {"CCV", "CCVC", "CVCCV"}},
      {"logjybangygirzu", "logjy bangy girzu", {"CVCC", "CVCC", "CVCCV"}},
      {"nakykemcinctu", "naky kem cin ctu", {"CVC", "CVC", "CVC", "CCV"}},
      {"tosymabru", "tosy mabru", {"CVC", "CVCCV"}},
  };
  for (const Case& c : cases) {
    const WordAnalysis a = Analyse(c.word);
    ASSERT_EQ(a.Kind, WordKind::Lujvo) << c.word;
    EXPECT_EQ(PartsOf(a), c.parts) << c.word;
    std::vector<std::string> shapes;
    std::size_t at = 0;
    for (const WordPart& p : a.Parts) {
      shapes.push_back(p.Shape);
      EXPECT_EQ(p.Start, at) << c.word << " " << p.Text;
      at += p.Text.size() + p.Hyphen.size();
    }
    EXPECT_EQ(shapes, c.shapes) << c.word;
    EXPECT_TRUE(a.Canonical) << c.word;
    EXPECT_EQ(a.CanonicalForm, c.word);
  }
}

TEST(AnalyseWord, ALujvoWithAHyphenNotNeededIsValidButNotCanonical) {
  struct Case {
    std::string word;
    std::string canonical;
  };
  const Case cases[] = {
      {"neirzma", "neizma"},
      {"lo'irjme", "lo'ijme"},
      {"jukyfrati", "jukfrati"},
      {"gerzdamaurgau", "gerzdamaugau"},  // an r after a CVV rafsi that is not the first
      {"zbasairmau", "zbasaimau"},
      {"lojbangygri", "lojbangygri"},  // bang is long: its y is needed
      {"nakykemcinyctu", "nakykemcinctu"},
  };
  for (const Case& c : cases) {
    const WordAnalysis a = Analyse(c.word);
    ASSERT_EQ(a.Kind, WordKind::Lujvo) << c.word << ": " << Describe(a);
    EXPECT_EQ(a.CanonicalForm, c.canonical) << c.word;
    EXPECT_EQ(a.Canonical, c.word == c.canonical) << c.word;
    EXPECT_EQ(a.Notes.empty(), c.word == c.canonical) << c.word;
    if (!a.Canonical) {
      EXPECT_EQ(Analyse(c.canonical).Kind, WordKind::Lujvo) << c.canonical;
    }
  }
}

// Every way a word can fail, with the rule named, and where one is known
// the mended form, which is itself a word of the kind given.
TEST(AnalyseWord, NamesTheRuleAFailureBreaksAndMendsIt) {
  struct Case {
    std::string word;
    std::string rules;
    std::string mended;
    WordKind mendedKind = WordKind::NotAWord;
  };
  const Case cases[] = {
      {"patta'a", "impermissible-cluster", "patyta'a", WordKind::Lujvo},
      {"mudsiclu", "impermissible-cluster", "mudysiclu", WordKind::Lujvo},
      {"landja", "impermissible-cluster", "lanydja", WordKind::Lujvo},
      {"gerkzda", "long-rafsi-needs-y", "gerkyzda", WordKind::Lujvo},
      {"lerndjamo", "long-rafsi-needs-y", "lernydjamo", WordKind::Lujvo},
      {"ro'irre'o", "hyphen-letter", "ro'inre'o", WordKind::Lujvo},
      {"sainnau", "hyphen-letter", "sairnau", WordKind::Lujvo},
      {"saizbata'u", "cvv-needs-hyphen", "sairzbata'u", WordKind::Lujvo},
      {"ge'uzdani", "cvv-needs-hyphen", "ge'urzdani", WordKind::Lujvo},
      {"saisarji", "cvv-needs-hyphen", "sairsarji", WordKind::Lujvo},
      {"maicpukai", "cvv-needs-hyphen", "maircpukai", WordKind::Lujvo},
      {"tosmabru", "tosmabru", "tosymabru", WordKind::Lujvo},
      {"pasmadysai", "tosmabru", "pasymadysai", WordKind::Lujvo},
      // No fu'ivla, but as rafsi it would be a lujvo.
      {"slinku'i", "slinkuhi", "slinyku'i", WordKind::Lujvo},
      {"lospageti", "falls-apart", ""},
      {"pagerku", "no-cluster-in-first-five falls-apart", ""},
      {".e'okokokurji", "no-cluster-in-first-five falls-apart", ""},
      {"bangrkorea", "vowel-pair", "bangrkore'a", WordKind::Fuhivla},
      {"ktraile", "initial-cluster", ""},
      {"trkaile", "initial-cluster", ""},
      {"tkanu", "initial-cluster", ""},
      {"bakka", "impermissible-cluster", ""},
      {"natmyrgu'e", "y-in-brivla", ""},
      {"sfai", "too-short", ""},
      {"tce", "too-short", ""},
      {"gerzday", "ends-in-y", ""},
      {"laplas.", "name-holds-la", "lyplas", WordKind::Cmevla},
      {"ilanas.", "name-holds-la", "ilynas", WordKind::Cmevla},
      {"latker.", "name-holds-la", "lytker", WordKind::Cmevla},
      {"mailais.", "name-holds-la", "maily'is", WordKind::Cmevla},
      {"doibes.", "name-holds-la", "do'ibes", WordKind::Cmevla},
      {"djabs.", "impermissible-cluster", "djabys", WordKind::Cmevla},
      {"koreas.", "vowel-pair", "kore'as", WordKind::Cmevla},
      {"tsm.", "too-short", ""},
      {"ki'eu'e", "vowel-pair", "ki'e.u'e", WordKind::CmavoCompound},
      {"kea", "vowel-pair", "ke.a", WordKind::CmavoCompound},
      {"byba", "pause-needed", "by.ba", WordKind::CmavoCompound},
      {"cyibu", "pause-needed", "cy.ibu", WordKind::CmavoCompound},
      {"punaije.ucanai", "", "", WordKind::NotAWord},  // fine: a pause before .u
      {"bya", "pause-needed", "by.a", WordKind::CmavoCompound},
      {"bay", "y-misplaced", ""},
      {"ger'zda", "apostrophe", "gerzda", WordKind::Lujvo},
      {"'a", "apostrophe", "a", WordKind::Cmavo},
      {"djan.braun.", "pause-inside", ""},
      {"gerzda1", "not-a-letter", ""},
      {"", "empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const WordAnalysis a = Analyse(c.word);
    if (c.rules.empty()) {
      EXPECT_TRUE(a.Valid()) << Describe(a);
      continue;
    }
    EXPECT_EQ(a.Kind, WordKind::NotAWord) << Describe(a);
    EXPECT_EQ(RulesOf(a), c.rules) << Describe(a);
    for (const WordProblem& p : a.Problems) {
      EXPECT_FALSE(p.Message.empty());
      if (!p.AtWhole) {
        EXPECT_LE(p.Position, a.Word.size());
      }
    }
    EXPECT_EQ(a.Mended, c.mended) << Describe(a);
    if (c.mended.empty()) continue;
    EXPECT_EQ(a.MendedKind, c.mendedKind);
    const WordAnalysis mended = Analyse(c.mended);
    EXPECT_EQ(mended.Kind, c.mendedKind) << Describe(mended);
    EXPECT_TRUE(mended.Problems.empty());
  }
}

// A stray apostrophe beside a pause: dropping it leaves the pause at an
// end of the mended form, which is read there (taken off) as when the
// mended form is typed in turn, never as a pause inside before nothing.
TEST(AnalyseWord, AMendThatLeavesAPauseAtAnEndReadsItThere) {
  struct Case {
    std::string word;
    std::string mended;
    WordKind mendedKind;
  };
  const Case cases[] = {
      {"ege.\xCA\xBC", "ege.", WordKind::CmavoCompound},
      {"ege.'", "ege.", WordKind::CmavoCompound},
      {"coi.'", "coi.", WordKind::Cmavo},
      {"'.mi", ".mi", WordKind::Cmavo},
      {"mi..'", "mi.", WordKind::Cmavo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const WordAnalysis a = Analyse(c.word);
    EXPECT_EQ(RulesOf(a), "apostrophe") << Describe(a);
    EXPECT_EQ(a.Mended, c.mended) << Describe(a);
    EXPECT_EQ(a.MendedKind, c.mendedKind) << Describe(a);
    EXPECT_EQ(Analyse(c.mended).Kind, c.mendedKind);
  }
}

TEST(AnalyseWord, SaysWhereItFallsApartAndWhere) {
  const WordAnalysis tosmabru = Analyse("tosmabru");
  EXPECT_EQ(tosmabru.Words, (std::vector<std::string>{"to", "smabru"}));
  ASSERT_EQ(tosmabru.Problems.size(), 1u);
  EXPECT_EQ(tosmabru.Problems[0].Position, 3u);  // where the y goes

  const WordAnalysis lospageti = Analyse("lospageti");
  EXPECT_EQ(lospageti.Words, (std::vector<std::string>{"lo", "spageti"}));

  const WordAnalysis names = Analyse("djan.braun");
  EXPECT_EQ(names.Words, (std::vector<std::string>{"djan", "braun"}));
  EXPECT_EQ(names.Problems[0].Position, 4u);

  const WordAnalysis cluster = Analyse("patta'a");
  EXPECT_EQ(cluster.Problems[0].Position, 2u);  // the first t of tt

  // A fault's place counts in the letters read, not in the bytes typed.
  const WordAnalysis typed = Analyse("ge\xE2\x80\x99u1zda");
  ASSERT_EQ(typed.Problems.size(), 1u);
  EXPECT_EQ(typed.Problems[0].Position, 4u);
  EXPECT_NE(typed.Problems[0].Message.find("\"1\" (character 5)"), std::string::npos)
      << typed.Problems[0].Message;
}

TEST(AnalyseWord, ReadsWordsAsPeopleTypeThem) {
  EXPECT_EQ(Analyse("ge\xE2\x80\x99uzda").Kind, WordKind::Lujvo);
  EXPECT_EQ(Analyse("gehuzda").Kind, WordKind::Lujvo);
  EXPECT_EQ(Analyse("GERZDA").Kind, WordKind::Lujvo);
  EXPECT_EQ(Analyse(".djan.").Kind, WordKind::Cmevla);
  // The comma that parts e from a is what makes this a fu'ivla.
  EXPECT_EQ(Analyse("bangrkore,a").Kind, WordKind::Fuhivla);
  EXPECT_EQ(Analyse("bangrkorea").Kind, WordKind::NotAWord);
  // A comma inside ai makes two syllables: no CVV rafsi, so no lujvo.
  EXPECT_EQ(Analyse("sa,icli").Kind, WordKind::Fuhivla);
}

TEST(AnalyseWord, ANameMayHoldLaWhenTheOptionSaysSo) {
  MorphologyOptions dotside;
  dotside.namesMayHoldLa = true;
  EXPECT_EQ(Analyse("latker", nullptr, dotside).Kind, WordKind::Cmevla);
  EXPECT_EQ(Analyse("laplas", nullptr, dotside).Kind, WordKind::Cmevla);
  // After a consonant la was never a fault.
  EXPECT_EQ(Analyse("nederlants").Kind, WordKind::Cmevla);
  EXPECT_EQ(Analyse("kamlat").Kind, WordKind::Cmevla);
}

TEST(AnalyseWord, ReadsANameMadeOfRafsiBackIntoThem) {
  const WordAnalysis a = Analyse("lojbangirz");
  EXPECT_EQ(PartsOf(a), "loj ban girz");
  EXPECT_EQ(PartsOf(Analyse("logjybangirz")), "logjy ban girz");
  EXPECT_EQ(PartsOf(Analyse("meris")), "");  // no reading as rafsi
  // A name is held only to its pairs: ndj may stand at a junction.
  EXPECT_EQ(PartsOf(Analyse("saicondjenel")), "sai con dje nel");
  EXPECT_EQ(PartsOf(Analyse("bandjan")), "ban djan");
}

// A dictionary of a few words, as the caller would pass the real one.
class FewWords : public RafsiLookup {
 public:
  std::string WordOfRafsi(std::string_view rafsi) const override {
    static const std::map<std::string, std::string, std::less<>> words = {
        {"ger", "gerku"},   {"gerk", "gerku"}, {"gerku", "gerku"}, {"zda", "zdani"},   {"zdan", "zdani"},
        {"zdani", "zdani"}, {"tce", "mutce"},  {"sai", "sanmi"},   {"mlatu", "mlatu"}, {"pav", "pa"},
    };
    const auto found = words.find(rafsi);
    return found == words.end() ? std::string() : found->second;
  }
};

TEST(AnalyseWord, NamesALoneRafsiAndAGismuForWhatTheyAre) {
  const FewWords words;
  const WordAnalysis tce = Analyse("tce", &words);
  EXPECT_EQ(tce.Kind, WordKind::NotAWord);
  EXPECT_EQ(tce.RafsiOf, "mutce");
  EXPECT_EQ(RulesOf(tce), "lone-rafsi too-short");

  const WordAnalysis ger = Analyse("ger", &words);  // a rafsi, and of the form of a name
  EXPECT_EQ(ger.Kind, WordKind::Cmevla);
  EXPECT_EQ(ger.RafsiOf, "gerku");
  EXPECT_FALSE(ger.Notes.empty());

  const WordAnalysis sai = Analyse("sai", &words);  // a rafsi, and a cmavo
  EXPECT_EQ(sai.Kind, WordKind::Cmavo);
  EXPECT_EQ(sai.RafsiOf, "sanmi");

  const WordAnalysis mlatu = Analyse("mlatu", &words);
  EXPECT_EQ(mlatu.Kind, WordKind::Gismu);
  EXPECT_TRUE(mlatu.RafsiOf.empty());
  EXPECT_TRUE(mlatu.Notes.empty());
  EXPECT_FALSE(Analyse("kobra", &words).Notes.empty());  // of the form, but no gismu of these

  // A rafsi that no word has is said, the word staying a lujvo.
  const WordAnalysis gerzda = Analyse("gerzda", &words);
  ASSERT_EQ(gerzda.Parts.size(), 2u);
  EXPECT_EQ(gerzda.Parts[0].Word, "gerku");
  EXPECT_EQ(gerzda.Parts[1].Word, "zdani");
  EXPECT_TRUE(gerzda.Notes.empty());
  const WordAnalysis made = Analyse("gerzbu", &words);
  EXPECT_EQ(made.Kind, WordKind::Lujvo);
  ASSERT_EQ(made.Notes.size(), 1u);
  EXPECT_NE(made.Notes[0].find("zbu"), std::string::npos);

  // A name of one rafsi is read as that rafsi when it is one.
  EXPECT_EQ(PartsOf(Analyse("pav", &words)), "pav");
  EXPECT_EQ(PartsOf(Analyse("pav")), "");
}

// On made-up strings of rafsi: the word the lujvo rules make is a canonical
// lujvo of those rafsi; without any hyphen it requires it is no lujvo of
// them, mostly no word at all and then mended back; with a hyphen it does
// not require it is a lujvo still, not canonical, whose canonical form is
// the word made, or once in a while no word at all.
TEST(AnalyseWord, TheHyphensTheRulesRequireAreExactlyThoseAWordNeeds) {
  std::mt19937 rng(7031);
  int removed = 0;
  std::map<int, int> other;  // by the kind of word made instead
  int exact = 0;
  int broken = 0;
  int added = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::vector<RafsiPiece> pieces = test::MadeRafsiString(rng, 2 + round % 4, Tables());
    const std::vector<RequiredHyphen> required = RequiredHyphens(pieces, Tables());
    const std::string lujvo = JoinRafsi(pieces, required);
    const WordAnalysis a = Analyse(lujvo);
    ASSERT_EQ(a.Kind, WordKind::Lujvo) << lujvo << ": " << Describe(a);
    ASSERT_TRUE(a.Canonical) << lujvo;
    ASSERT_EQ(a.Parts.size(), pieces.size()) << lujvo;
    for (std::size_t k = 0; k < required.size(); ++k) {
      std::vector<RequiredHyphen> changed = required;
      if (!required[k].Letter.empty()) {
        changed[k].Letter.clear();
        const std::string without = JoinRafsi(pieces, changed);
        const WordAnalysis b = Analyse(without);
        if (b.Valid()) {
          // Then the letters make another word: a fu'ivla (a four-letter
          // rafsi and a consonant straight after it is how fu'ivla are made,
          // cidjrspageti), the cmavo that rafsi of their forms are, or a
          // lujvo of other rafsi (sles-y-rid, sle-sridy): never this one.
          ASSERT_TRUE(b.Kind != WordKind::Lujvo || RafsiCut(b) != RafsiCut(a)) << without;
          EXPECT_TRUE(required[k].Reason == HyphenReason::LongRafsi ||
                      required[k].Reason == HyphenReason::FirstCvv)
              << without << ": " << Describe(b);
          ++other[static_cast<int>(b.Kind)];
          continue;
        }
        // Mended to this lujvo, or where the letters allow another cut of
        // them into rafsi with as few faults (clox-lod-vla, clo-xlod-vla)
        // to that lujvo: the same letters, hyphens aside.
        ASSERT_EQ(b.MendedKind, WordKind::Lujvo) << without << ": " << Describe(b);
        exact += b.Mended == lujvo ? 1 : 0;
        ASSERT_EQ(RafsiLetters(Analyse(b.Mended)), RafsiLetters(a)) << without << " mended as " << b.Mended;
        ++removed;
        continue;
      }
      const RafsiShape shape = pieces[k].Shape;
      if (shape == RafsiShape::CVC) {
        changed[k].Letter = "y";
      } else if (shape == RafsiShape::CVV || shape == RafsiShape::CVhV) {
        changed[k].Letter = pieces[k + 1].Text[0] == 'r' ? "n" : "r";
      } else {
        continue;
      }
      const std::string with = JoinRafsi(pieces, changed);
      const WordAnalysis c = Analyse(with);
      if (c.Kind == WordKind::NotAWord) {
        // A y after a CVC rafsi that is not the first can make the chain
        // that lets the first CVC fall off as a cmavo: vo + flory-jit-...
        ASSERT_EQ(RulesOf(c), "falls-apart") << with << ": " << Describe(c);
        ASSERT_EQ(c.Mended, lujvo) << with;
        ++broken;
        continue;
      }
      ASSERT_EQ(c.Kind, WordKind::Lujvo) << lujvo << " with a hyphen: " << with << ": " << Describe(c);
      ASSERT_FALSE(c.Canonical) << with;
      ASSERT_EQ(c.CanonicalForm, lujvo) << with;
      ++added;
    }
  }
  EXPECT_GT(removed, 1000);
  EXPECT_GT(exact, removed * 9 / 10);
  EXPECT_GT(other[static_cast<int>(WordKind::Fuhivla)], 100);
  EXPECT_GT(other[static_cast<int>(WordKind::CmavoCompound)], 10);
  EXPECT_GT(added, 1000);
  EXPECT_GT(broken, 0);
}

}  // namespace
}  // namespace kv
