// What the words mean on the library surface: Define on the shipped
// dictionary and glossary, hand-checked against the word lists; the places
// of a lujvo read; the listed lujvo marked by Split and Make only where the
// engine uses a glossary.
#include "words/meanings.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "words/words.h"

namespace kv::words {
namespace {

namespace fs = std::filesystem;

// KV_DATA_DIR has to be a macro holding a string literal: the compiler joins it to the file name
// that follows, with no + between them.
const std::string DefaultDictionary = KV_DATA_DIR "/RAFDATA.ENG";
// Opened where a test needs a dictionary that lacks the rafsi of cmavo, so that "sel" is not found
// while the glossary still explains "se".
const std::string GismuDictionary = KV_DATA_DIR "/gismu/RAFDATA.ENG";
const std::string ShippedGlossary = KV_DATA_DIR "/GLOSSARY.ENG";

// Returns the engine by value, so each caller owns its own. The check is an EXPECT because ASSERT
// can be used only in functions returning void; a glossary that fails to load marks the test
// failed and the engine is still returned. The message after << is evaluated only on failure, so
// error is not dereferenced when it is empty.
Engine WithGlossary(const std::string& dictionary, const std::string& glossary = ShippedGlossary) {
  Engine engine = Engine::Open(dictionary).Value();
  const std::optional<Error> error = engine.UseGlossary(glossary);
  EXPECT_FALSE(error.has_value()) << error->message;
  return engine;
}

// Built on the first call and then shared by the tests of this program, so the dictionary and
// glossary load once. The tests here call only Define, Split and Make on it; a test that changes
// the glossary needs an engine of its own, or later tests would see the change.
Engine& Shipped() {
  static Engine engine = WithGlossary(DefaultDictionary);
  return engine;
}

// Puts a blank before each text except while the result is still empty: zda, zdan, zdani become
// "zda zdan zdani", and an empty list gives "". Comparing one string checks both the rafsi and
// their order.
std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += (out.empty() ? "" : " ") + t;
  return out;
}

// A plain "$" opens the next numbered place and "$=" adds another name to the place before it, so
// "$zdani1 $zdani2 $=gerku1" has two places, not three. Reading is all or nothing: one item that
// does not fit leaves the whole text unread.
TEST(ReadPlaces, ReadsEachPlaceAsThePlacesOfItsParts) {
  const struct {
    std::string_view places;
    std::string shown;  // ShowPlaces of a listing with these places
  } cases[] = {
      {"$zdani1 $zdani2 $=gerku1", "x1 = zdani1; x2 = zdani2 = gerku1"},
      {"$notci1 $=bacru2 $notci2 $notci3 $=bacru1 $notci4",
       "x1 = notci1 = bacru2; x2 = notci2; x3 = notci3 = bacru1; x4 = notci4"},
      {"  $ckaji1   $=lacpu1 $lacpu2 ", "x1 = ckaji1 = lacpu1; x2 = lacpu2"},
      {"$ba'u12", "x1 = ba'u12"},
      // Anything else is shown as the list has it.
      {"", ""},
      {"$=gerku1 $zdani1", "$=gerku1 $zdani1"},
      {"$zdani1 (omit $zdani2)", "$zdani1 (omit $zdani2)"},
      {"$&penmi2 $penmi1", "$&penmi2 $penmi1"},
      {"$zdani $gerku1", "$zdani $gerku1"},
      {"$1 $gerku1", "$1 $gerku1"},
      {"$Zdani1", "$Zdani1"},
      {"$zdani1x", "$zdani1x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.places));
    // Both fields are filled by hand because ShowPlaces needs both: the reading when there is one,
    // and the raw text to fall back on when the reading is empty.
    Listing listing;
    listing.places = c.places;
    listing.placesRead = ReadPlaces(c.places);
    EXPECT_EQ(ShowPlaces(listing), c.shown);
    // The expected text also tells whether the row is readable. A reading is shown starting with
    // "x1 = ", which differs from its source, so equal strings mean that ReadPlaces must have
    // returned nothing; the empty text counts among these.
    EXPECT_EQ(listing.placesRead.empty(), c.shown == c.places);
  }
}

// Entries read by eye in gismu.txt, cmavo.txt, lujvo.txt and the dictionary.
TEST(Define, GivesGismuAndCmavoWithTheirGlossAndRafsi) {
  // The typed form and the word found differ where Define has to tidy the input: " ZDANI " loses
  // its blanks and capitals, ".a" its dot, while the blank inside "ca ma" stays.
  const struct {
    std::string_view typed;
    std::string word;
    bool cmavo;
    std::string keyword;
    std::string selmaho;
    std::string definition;
    std::string rafsi;
  } cases[] = {
      {"gerku", "gerku", false, "dog", "", "x1 is a dog/canine/[bitch] of species/breed x2",
       "ger ge'u gerk gerku"},
      {" ZDANI ", "zdani", false, "nest", "", "x1 is a nest/house/lair/den/[home] of/for x2",
       "zda zdan zdani"},
      {"se", "se", true, "2nd conversion", "SE", "2nd conversion; switch 1st/2nd places", "sel"},
      {"na'e", "na'e", true, "scalar contrary", "NAhE",
       "contrary scalar negator: other than ...; not ...; a scale or set is implied", "nal"},
      // No rafsi, a pause dot before a vowel, a blank inside.
      {".a", "a", true, "sumti or", "A", "logical connective: sumti afterthought or", ""},
      {"ca ma", "ca ma", true, "when?", "PU*",
       "sumti question asking for a time/date/event; simultaneous with what?", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    const Result<Definition> defined = Shipped().Define(c.typed);
    // A failed row ends the whole test here, since the lines below need a Definition to look at.
    // The same holds for the gloss, which is dereferenced right after its own check.
    ASSERT_TRUE(defined.Ok()) << defined.Failure().message;
    const Definition& d = defined.Value();
    ASSERT_TRUE(d.gloss.has_value());
    EXPECT_EQ(d.gloss->word, c.word);
    EXPECT_EQ(d.gloss->cmavo, c.cmavo);
    EXPECT_EQ(d.gloss->keyword, c.keyword);
    EXPECT_EQ(d.gloss->selmaho, c.selmaho);
    EXPECT_EQ(d.gloss->definition, c.definition);
    EXPECT_EQ(Joined(d.rafsi), c.rafsi);
    EXPECT_TRUE(d.listings.empty());
    EXPECT_FALSE(d.split.has_value());  // a gismu or cmavo is not split
  }
  // The gismu dictionary has no rafsi of a cmavo; the glossary still knows it.
  Engine gismu = WithGlossary(GismuDictionary);
  // The gloss comes from the glossary and the rafsi from the dictionary, so one can be present
  // without the other.
  const Result<Definition> se = gismu.Define("se");
  ASSERT_TRUE(se.Ok());
  EXPECT_TRUE(se.Value().gloss->cmavo);
  EXPECT_TRUE(se.Value().rafsi.empty());
}

// Listings and parts come by separate ways: gerkyzda has parts but no listing, maicpukai a listing
// but no parts, and gerzda both. Each result is flattened to strings, so that a mismatch prints
// readable text.
TEST(Define, GivesALujvoWithItsListingsAndItsPartsMeanings) {
  const struct {
    std::string_view typed;
    std::vector<std::string> listings;  // tanru | definition | places shown
    std::vector<std::string> parts;     // rafsi hyphen gismu: keyword
  } cases[] = {
      {"GerZda",
       {"gerku+zdani | kennel, doghouse | x1 = zdani1; x2 = zdani2 = gerku1"},
       {"ger gerku: dog", "zda zdani: nest"}},
      {"gerkyzda", {}, {"gerk y gerku: dog", "zda zdani: nest"}},
      {"selbri", {}, {"sel se: 2nd conversion", "bri bridi: predicate"}},
      {"xirno'i",
       {"xirma+nobli | knight, horse-riding noble | x1 = nobli1; x2 = nobli2",
        "xirma+nobli | knight | x1 = nobli1; x2 = nobli2"},
       {"xir xirma: horse", "no'i nobli: noble"}},
      // Listed, but the rules do not build it from its rafsi: no parts.
      {"maicpukai", {"matter+pull+quality | gravity | x1 = ckaji1 = lacpu1; x2 = lacpu2"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    const Result<Definition> defined = Shipped().Define(c.typed);
    ASSERT_TRUE(defined.Ok()) << defined.Failure().message;
    const Definition& d = defined.Value();
    EXPECT_FALSE(d.gloss.has_value());
    std::vector<std::string> listings;
    for (const Listing& l : d.listings)
      listings.push_back(l.tanru + " | " + l.definition + " | " + ShowPlaces(l));
    EXPECT_EQ(listings, c.listings);
    std::vector<std::string> parts;
    // The row's parts also say whether a split is expected. Without one the loop is skipped, the
    // collected list stays empty and matches the row's {}.
    ASSERT_EQ(d.split.has_value(), !c.parts.empty());
    if (d.split) {
      // One index runs through the glosses, the tanru and the rafsi, so the first two are checked
      // to be equally long before they are read side by side.
      ASSERT_EQ(d.parts.size(), d.split->tanru.size());
      for (std::size_t i = 0; i < d.parts.size(); ++i) {
        const Part& p = d.split->lujvo.parts[i];
        ASSERT_TRUE(d.parts[i].has_value());
        // The tanru's gismu field can hold a cmavo: in selbri the rafsi sel stands for se, and the
        // gloss has to be the one of se.
        EXPECT_EQ(d.parts[i]->word, d.split->tanru[i].gismu);
        // The hyphen brings its own blank, so a part without one shows no double blank: "gerk y
        // gerku: dog" against "ger gerku: dog".
        parts.push_back(p.rafsi + (p.hyphen.empty() ? "" : " " + p.hyphen) + " " + d.parts[i]->word + ": " +
                        d.parts[i]->keyword);
      }
    }
    EXPECT_EQ(parts, c.parts);
  }
}

TEST(Define, RefusesAWordThatMeansNothingItKnows) {
  // Has to be declared before the table and outlive it, because a row keeps its address. The word
  // selbri, refused here, is split without trouble by the shipped engine in the test above.
  Engine gismu = WithGlossary(GismuDictionary);
  const struct {
    Engine* engine;
    std::string_view word;
    std::string message;
  } cases[] = {
      {&Shipped(), "florb",
       "Not a gismu, cmavo or listed lujvo; as a lujvo: Bad lujvo.  Can't end with a consonant."},
      {&Shipped(), "bautavla", "Not a gismu, cmavo or listed lujvo; as a lujvo: Invalid form for lujvo"},
      {&Shipped(), "",
       "Not a gismu, cmavo or listed lujvo; as a lujvo: Cannot break into rafsi; less than 3 letters left"},
      {&gismu, "selbri",
       "Not a gismu, cmavo or listed lujvo; as a lujvo: Cannot find \"sel\" in the dictionary: it is the "
       "rafsi of "
       "the cmavo se; the default dictionary has it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word));
    const Result<Definition> defined = c.engine->Define(c.word);
    ASSERT_FALSE(defined.Ok());
    EXPECT_EQ(defined.Failure().message, c.message);
  }
  // Without a glossary Define refuses even a plain gismu that the dictionary holds. UseGlossary
  // returns an error or nothing, and after an error the engine must still report that it has no
  // glossary.
  Engine bare = Engine::Open(DefaultDictionary).Value();
  EXPECT_FALSE(bare.HasGlossary());
  EXPECT_EQ(bare.Define("gerku").Failure().message, "the engine has no glossary");
  const std::optional<Error> missing = bare.UseGlossary(KV_DATA_DIR "/NO-SUCH.ENG");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->message,
            KV_DATA_DIR "/NO-SUCH.ENG: cannot open the glossary: No such file or directory");
  EXPECT_FALSE(bare.HasGlossary());
}

// A glossary of one's own, without the word of a part: that part has no gloss.
TEST(Define, APartTheGlossaryLacksHasNoGloss) {
  // The process id keeps test programs running at the same time from writing to each other's file.
  const fs::path path = fs::temp_directory_path() / ("kv_meanings_" + std::to_string(::getpid()) + ".eng");
  // The stream is a temporary, destroyed at the end of this statement, so the text is written out
  // and the file closed before the engine opens it. Fields are separated by tabs, and empty ones
  // keep their tabs.
  std::ofstream(path, std::ios::binary) << "#korvantelix glossary 1\n"
                                           "gerku\tg\tdog\t\tx1 is a dog\t\n";
  Engine engine = WithGlossary(DefaultDictionary, path.string());
  // Removed before Define is called, so the answer must come without opening the file by name
  // again.
  fs::remove(path);
  const Result<Definition> defined = engine.Define("gerzda");
  ASSERT_TRUE(defined.Ok()) << defined.Failure().message;
  const Definition& d = defined.Value();
  // The shipped glossary lists gerzda, this one does not, so the listings come from the glossary
  // in use.
  EXPECT_TRUE(d.listings.empty());
  // A part without a gloss keeps an empty slot, so the parts still line up with the tanru. Its
  // keyword NEST is there all the same, because it comes from the dictionary.
  ASSERT_EQ(d.parts.size(), 2u);
  ASSERT_TRUE(d.parts[0].has_value());
  EXPECT_EQ(d.parts[0]->definition, "x1 is a dog");
  EXPECT_FALSE(d.parts[1].has_value());
  EXPECT_EQ(d.split->tanru[1].keyword, "NEST");
}

TEST(Marking, SplitAndMakeGiveTheListingsOnlyWithAGlossary) {
  Engine bare = Engine::Open(DefaultDictionary).Value();
  const Result<Ranking> plain = bare.Make({"dog", "nest"});
  ASSERT_TRUE(plain.Ok());
  for (const Lujvo& l : plain.Value().lujvo) EXPECT_TRUE(l.listings.empty()) << l.word;
  EXPECT_TRUE(bare.Split("gerzda").Value().lujvo.listings.empty());

  const Result<Ranking> marked = Shipped().Make({"dog", "nest"});
  ASSERT_TRUE(marked.Ok());
  // Collects only the marked words, so the comparison also proves that none of the other lujvo
  // formed from dog and nest carries a listing.
  std::vector<std::string> listed;
  for (const Lujvo& l : marked.Value().lujvo) {
    if (!l.listings.empty()) listed.push_back(l.word + ": " + l.listings[0].definition);
  }
  EXPECT_EQ(listed, std::vector<std::string>{"gerzda: kennel, doghouse"});
  // The same lujvo as without the glossary, in the same order.
  ASSERT_EQ(marked.Value().lujvo.size(), plain.Value().lujvo.size());
  for (std::size_t i = 0; i < plain.Value().lujvo.size(); ++i) {
    EXPECT_EQ(marked.Value().lujvo[i].word, plain.Value().lujvo[i].word);
  }

  // A result filled again keeps no listing of the word before.
  SplitWord split;
  // The order of rows matters: each word with no listing follows one that has some, so listings
  // left in the reused result would show up as a wrong count.
  const struct {
    std::string_view word;
    std::size_t listings;
  } words[] = {{"xirno'i", 2}, {"gerkyzda", 0}, {"GERZDA", 1}, {"selbri", 0}};
  for (const auto& w : words) {
    SCOPED_TRACE(std::string(w.word));
    // This form of Split fills the caller's object and returns an error only on failure, so an
    // empty optional means success.
    ASSERT_FALSE(Shipped().Split(w.word, split).has_value());
    EXPECT_EQ(split.lujvo.listings.size(), w.listings);
  }
}

}  // namespace
}  // namespace kv::words
