// What the page gets from the engine: JSON that always parses, whatever
// bytes were typed; the words of a tanru as the CLI reads a line; and the
// answers' fields, on the dictionary and glossary the page ships.
#include "web/page_engine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "web/json_text.h"

namespace kv::web {
namespace {

using Json = nlohmann::json;

TEST(JsonText, EscapesWhatJsonMustAndReplacesWhatIsNotUtf8) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"gerzda", R"("gerzda")"},
      {"ge'u \"zda\" \\", R"("ge'u \"zda\" \\")"},
      {std::string("a\tb\nc\x01\x1f", 7), R"("a\u0009b\u000ac\u0001\u001f")"},
      {"ge\xE2\x80\x99uzda", "\"ge\xE2\x80\x99uzda\""},       // a curly apostrophe stays
      {"\xF0\x9F\x90\x95", "\"\xF0\x9F\x90\x95\""},           // four bytes
      {"a\xFFz", R"("a\ufffdz")"},                            // no UTF-8 lead byte
      {"\xC3", R"("\ufffd")"},                                // cut short at the end
      {"\xE2\x80z", R"("\ufffd\ufffdz")"},                    // cut short before a letter
      {"\xC0\xAF", R"("\ufffd\ufffd")"},                      // overlong
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // AppendJsonString adds to what is there, so each case starts from an empty string.
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
    // A second opinion from a separate parser; accept returns false on bad JSON and does not
    // throw.
    EXPECT_TRUE(Json::accept(out));
  }
}

// The writer has to remember for each open level whether a value came before. The calls cover the
// awkward spots: an object straight after another gives "},{", a key after a closed array gives
// "],", and empty objects and arrays get no comma inside.
TEST(JsonText, KeepsTheCommasOfNestedObjectsAndArrays) {
  std::string out;
  JsonText json(out);
  json.BeginObject().Key("a").Number(-3).Key("b").BeginArray();
  json.BeginObject().Key("c").Bool(true).EndObject().BeginObject().EndObject().Null().String("d");
  json.EndArray().Key("e").BeginArray().EndArray().EndObject();
  EXPECT_EQ(out, R"({"a":-3,"b":[{"c":true},{},null,"d"],"e":[]})");
}

// One plus anywhere changes the rule for the whole line. With it, blanks stay inside a keyword
// such as "soak up", are trimmed at its ends, and empty pieces are kept, so "+" gives two empty
// words. Without it, runs of blanks separate the words and no empty word arises.
TEST(WordsOfTanru, SplitsAtPlusWhenThereIsOneElseAtBlanks) {
  const struct {
    const char* text;
    // Views do not own their text; the literals in this table live as long as the program.
    std::vector<std::string_view> words;
  } cases[] = {
      {"dog nest", {"dog", "nest"}},
      {"  dog \t nest  ", {"dog", "nest"}},
      {"soak up + dog", {"soak up", "dog"}},
      {"soak up+dog+", {"soak up", "dog", ""}},
      {"+", {"", ""}},
      {"", {}},
      {"   ", {}},
      {"gerku", {"gerku"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WordsOfTanru(c.text), c.words);
  }
}

class ShippedPageEngine : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the first test of the suite, and the matching tear-down
  // after the last. The engine is kept through a pointer because opening can fail and has to
  // happen here, not when statics are initialised.
  static void SetUpTestSuite() {
    words::Result<PageEngine> opened =
        PageEngine::Open(KV_DATA_DIR "/RAFDATA.ENG", KV_DATA_DIR "/GLOSSARY.ENG");
    ASSERT_TRUE(opened) << opened.Failure().message;
    engine_ = new PageEngine(std::move(opened).Value());
  }
  static void TearDownTestSuite() {
    delete engine_;
    // Cleared so that no stale pointer remains should the suite be set up again in the same
    // process.
    engine_ = nullptr;
  }
  // Valid only between set-up and tear-down, as it dereferences the pointer without a check.
  static PageEngine& Engine() { return *engine_; }

 private:
  // One engine for the whole suite, made once in its set-up: it loads the
  // dictionary and the glossary.
  static PageEngine* engine_;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the suite's one engine
PageEngine* ShippedPageEngine::engine_ = nullptr;

// The outer word is the typed one without its blanks but with its capitals, while the one inside
// lujvo is lower case. A hyphen belongs to the part it follows, so the y of gerkyzda is stored
// with gerk.
TEST_F(ShippedPageEngine, SplitGivesTheRafsiTheirGismuTheScoreAndWhetherItIsListed) {
  const Json gerzda = Json::parse(Engine().Split(" GerZda "));
  EXPECT_EQ(gerzda["word"], "GerZda");
  EXPECT_EQ(gerzda["lujvo"]["word"], "gerzda");
  EXPECT_EQ(gerzda["lujvo"]["score"], 26622);
  EXPECT_EQ(
      gerzda["lujvo"]["parts"],
      Json::parse(R"([{"rafsi":"ger","form":"CVC","hyphen":""},{"rafsi":"zda","form":"CCV","hyphen":""}])"));
  EXPECT_EQ(gerzda["lujvo"]["terms"]["hyphens"], Json::parse(R"({"count":0,"points":500})"));
  EXPECT_EQ(gerzda["tanru"],
            Json::parse(R"([{"keyword":"DOG","gismu":"gerku"},{"keyword":"NEST","gismu":"zdani"}])"));
  EXPECT_EQ(gerzda["listed"], true);

  const Json gerkyzda = Json::parse(Engine().Split("gerkyzda"));
  EXPECT_EQ(gerkyzda["lujvo"]["parts"][0]["hyphen"], "y");
  EXPECT_EQ(gerkyzda["listed"], false);

  // A refused word still comes back with its text, but with an error in place of the lujvo field.
  const Json refused = Json::parse(Engine().Split("gerkzda"));
  EXPECT_EQ(refused["word"], "gerkzda");
  EXPECT_FALSE(refused["error"].get<std::string>().empty());
  EXPECT_FALSE(refused.contains("lujvo"));
}

TEST_F(ShippedPageEngine, MakeRanksTheLujvoAndMarksTheListedOnes) {
  const Json made = Json::parse(Engine().Make("dog + zdani"));
  EXPECT_EQ(made["input"], "dog + zdani");
  EXPECT_EQ(made["formed"], 6);
  ASSERT_EQ(made["lujvo"].size(), 6u);
  EXPECT_EQ(made["lujvo"][0]["word"], "gerzda");
  EXPECT_EQ(made["lujvo"][0]["listed"], true);
  // Starts at the second entry and compares each with the one before. Equal scores are allowed, so
  // the check fixes no order between ties.
  for (std::size_t k = 1; k < made["lujvo"].size(); ++k) {
    EXPECT_LE(made["lujvo"][k]["score"], made["lujvo"][k - 1]["score"]);
  }
  const Json terms = made["lujvo"][0]["terms"];
  // The points of the five terms must add up to the score of the best lujvo, the same 26622 that
  // Split gives for gerzda; a term missing from the answer would break the sum.
  int sum = 0;
  for (const char* term : {"length", "apostrophes", "hyphens", "rafsiForms", "vowels"}) {
    sum += terms[term]["points"].get<int>();
  }
  EXPECT_EQ(sum, 26622);

  // One word alone makes no tanru, so the answer holds an error.
  const Json refused = Json::parse(Engine().Make("gerku"));
  EXPECT_FALSE(refused["error"].get<std::string>().empty());
}

// Each line of input gets one line of answer in the same order: the best word, its score and the
// number formed, with tabs between. A blank line stays blank and a failing line starts with
// "error", so the caller can match answers to input by position.
TEST_F(ShippedPageEngine, MakeManyAnswersLineForLine) {
  const std::string answer = Engine().MakeMany("dog nest\n\nflorb nest\ncome do");
  std::vector<std::string> lines;
  // Cuts the answer at its newlines. The loop counts on one after each line, the last included:
  // end + 1 then reaches the size and ends it.
  for (std::size_t start = 0, end = 0; start < answer.size(); start = end + 1) {
    end = answer.find('\n', start);
    lines.push_back(answer.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 4u) << answer;
  EXPECT_EQ(lines[0], "gerzda\t26622\t6");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "error\tCannot find \"FLORB\" in the dictionary");
  // The expected line is built from Make's own answer, so the test holds the two calls to the same
  // score and count without fixing the numbers.
  const Json klagau = Json::parse(Engine().Make("come do"));
  EXPECT_EQ(lines[3], "klagau\t" + std::to_string(klagau["lujvo"][0]["score"].get<int>()) + "\t" +
                          std::to_string(klagau["formed"].get<int>()));
  EXPECT_EQ(Engine().MakeMany(""), "");
}

TEST_F(ShippedPageEngine, DefineGivesAGlossAndEveryListingOfALujvo) {
  const Json gerku = Json::parse(Engine().Define("gerku"));
  EXPECT_EQ(gerku["gloss"]["kind"], "gismu");
  EXPECT_EQ(gerku["gloss"]["keyword"], "dog");
  EXPECT_EQ(gerku["gloss"]["definition"], "x1 is a dog/canine/[bitch] of species/breed x2");
  // For a gismu the lujvo field is an empty array, not an absent one.
  EXPECT_TRUE(gerku["lujvo"].empty());

  const Json se = Json::parse(Engine().Define("se"));
  EXPECT_EQ(se["gloss"]["kind"], "cmavo");
  EXPECT_EQ(se["gloss"]["selmaho"], "SE");

  // A lujvo has no gloss of its own, which shows as null, and each of its two listings is kept.
  const Json zgibehe = Json::parse(Engine().Define("zgibe'e"));
  EXPECT_TRUE(zgibehe["gloss"].is_null());
  ASSERT_EQ(zgibehe["lujvo"].size(), 2u);
  EXPECT_EQ(zgibehe["lujvo"][0]["tanru"], "music+crew");

  // An unknown word still gets both fields, null and empty. They have to be present, since reading
  // an absent key with [] from a const Json is not allowed.
  const Json none = Json::parse(Engine().Define("florb"));
  EXPECT_TRUE(none["gloss"].is_null());
  EXPECT_TRUE(none["lujvo"].empty());
}

TEST_F(ShippedPageEngine, EntriesAndListedLujvoAreTheWholeFiles) {
  const Json entries = Json::parse(Engine().Entries());
  EXPECT_EQ(entries.size(), 1342u + 93u);
  // Json compares objects by content, so the order of the two keys does not matter.
  EXPECT_NE(std::find(entries.begin(), entries.end(), Json::parse(R"({"keyword":"DOG","gismu":"gerku"})")),
            entries.end());
  const Json listed = Json::parse(Engine().ListedLujvo());
  // Only a lower bound, so the list can grow without a change here, while the count of entries
  // above is exact.
  EXPECT_GT(listed.size(), 3000u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "gerzda"), listed.end());
}

// Being canonical and being best are separate answers. neirzma is neither, and one word, neizma,
// mends both; klamygau is canonical yet klagau scores better. When the word is itself the best,
// best is null.
TEST_F(ShippedPageEngine, SplitSaysWhatKindOfWordItIsAndWhatIsBetter) {
  const Json gerzda = Json::parse(Engine().Split("gerzda"));
  EXPECT_EQ(gerzda["kind"], "lujvo");
  EXPECT_EQ(gerzda["canonical"], true);
  EXPECT_TRUE(gerzda["best"].is_null());
  EXPECT_TRUE(gerzda["notes"].empty());

  const Json neirzma = Json::parse(Engine().Split("neirzma"));
  EXPECT_EQ(neirzma["canonical"], false);
  EXPECT_EQ(neirzma["canonicalForm"], "neizma");
  EXPECT_EQ(neirzma["best"], Json::parse(R"({"word":"neizma","score":26653})"));
  EXPECT_EQ(neirzma["notes"].size(), 2u);

  const Json klamygau = Json::parse(Engine().Split("klamygau"));
  EXPECT_EQ(klamygau["canonical"], true);
  EXPECT_EQ(klamygau["best"]["word"], "klagau");

  // The closing consonant makes this a name, and its last rafsi is still traced to kerlo.
  const Json latker = Json::parse(Engine().Split("latker"));
  EXPECT_EQ(latker["kind"], "cmevla");
  EXPECT_EQ(latker["tanru"][1]["gismu"], "kerlo");

  EXPECT_EQ(Json::parse(Engine().Split("mlatu"))["kind"], "gismu");
  // The kind is given together with the error, so a cmavo is recognised even though it cannot be
  // split.
  const Json lohi = Json::parse(Engine().Split("lo'i"));
  EXPECT_EQ(lohi["kind"], "cmavo");
  EXPECT_FALSE(lohi["error"].get<std::string>().empty());
}

// Check trims the blanks around the word. tosmabru falls apart into to and smabru, and the mended
// form prevents that with a y after its first three letters, tos.
TEST_F(ShippedPageEngine, CheckGivesTheRulesBrokenWithTheirLetterAndTheMendedForm) {
  const Json tosmabru = Json::parse(Engine().Check(" tosmabru "));
  EXPECT_EQ(tosmabru["word"], "tosmabru");
  EXPECT_EQ(tosmabru["kind"], "no lojban word");
  ASSERT_EQ(tosmabru["problems"].size(), 1u);
  EXPECT_EQ(tosmabru["problems"][0]["rule"], "tosmabru");
  EXPECT_EQ(tosmabru["problems"][0]["position"], 3);
  EXPECT_EQ(tosmabru["mended"], "tosymabru");
  EXPECT_EQ(tosmabru["mendedKind"], "lujvo");
  EXPECT_EQ(tosmabru["words"], Json::parse(R"(["to","smabru"])"));

  // A bare rafsi is traced to its gismu. Its problem belongs to no single letter, so the position
  // is null, and with nothing to propose the mended form and its kind are empty strings.
  const Json tce = Json::parse(Engine().Check("tce"));
  EXPECT_EQ(tce["rafsiOf"], "mutce");
  ASSERT_FALSE(tce["problems"].empty());
  EXPECT_TRUE(tce["problems"][0]["position"].is_null());
  EXPECT_EQ(tce["mended"], "");
  EXPECT_EQ(tce["mendedKind"], "");

  // The three bytes are the curly apostrophe U+2019 in UTF-8, which is read as the plain one, so
  // the word splits into ge'u and zda as usual.
  const Json curly = Json::parse(Engine().Check("ge\xE2\x80\x99uzda"));
  EXPECT_EQ(curly["letters"], "ge'uzda");
  EXPECT_EQ(curly["kind"], "lujvo");
  EXPECT_EQ(curly["parts"][0], Json::parse(R"({"text":"ge'u","shape":"CV'V","hyphen":"","gismu":"gerku",
                                                "keyword":"DOG","pauseBefore":false})"));
  EXPECT_EQ(curly["best"]["word"], "gerzda");

  // A word of 300 letters is answered with an error.
  const Json tooLong = Json::parse(Engine().Check(std::string(300, 'a')));
  EXPECT_FALSE(tooLong["error"].get<std::string>().empty());
}

// A rafsi written between hyphens stands for its gismu: -lat- is kept as typed under given and
// becomes mlatu in the tanru.
TEST_F(ShippedPageEngine, MakeTakesRafsiNotationNamesAndAListOfAnyLength) {
  const Json notation = Json::parse(Engine().Make("-lat- + kerlo"));
  EXPECT_EQ(notation["given"], Json::parse(R"(["-lat-","kerlo"])"));
  EXPECT_EQ(notation["tanru"][0]["gismu"], "mlatu");
  EXPECT_EQ(notation["lujvo"][0]["word"], "latkerlo");

  // The second argument caps the list and the third asks for names, where the last part may end in
  // a consonant: latker in place of latkerlo.
  const Json names = Json::parse(Engine().Make("-lat- kerlo", 32, true));
  EXPECT_EQ(names["cmevla"], true);
  EXPECT_EQ(names["lujvo"][0]["word"], "latker");

  // The cap shortens the list only; formed still counts all six, the same as without it.
  const Json one = Json::parse(Engine().Make("gerku zdani", 1));
  EXPECT_EQ(one["lujvo"].size(), 1u);
  EXPECT_EQ(one["formed"], 6);
  EXPECT_EQ(one["formedText"], "6");

  // Twenty words form more lujvo than JavaScript's numbers hold exactly.
  std::string twenty;
  // Ten rounds of two words make twenty. The blank left at the end adds no empty word, because the
  // line has no plus.
  for (int k = 0; k < 10; ++k) twenty += "gerku zdani ";
  const Json long_ = Json::parse(Engine().Make(twenty, 2));
  ASSERT_FALSE(long_.contains("error")) << long_;
  EXPECT_EQ(long_["lujvo"].size(), 2u);
  // The parser used here keeps whole numbers as 64-bit integers, so the comparison is exact. A
  // browser reads them as doubles, exact only up to 2 to the 53rd, which is why the count is also
  // sent as text.
  EXPECT_EQ(long_["formedText"], std::to_string(long_["formed"].get<std::uint64_t>()));
}

// Each rafsi comes with its shape, from the shortest to the full word. A cmavo lists its rafsi in
// the same way, and a lujvo gives an empty array.
TEST_F(ShippedPageEngine, DefineGivesTheRafsiOfAGismuOrCmavo) {
  EXPECT_EQ(Json::parse(Engine().Define("mlatu"))["rafsi"],
            Json::parse(R"([{"rafsi":"lat","form":"CVC"},{"rafsi":"mlat","form":"CCVC"},
                            {"rafsi":"mlatu","form":"CCVCV"}])"));
  EXPECT_EQ(Json::parse(Engine().Define("se"))["rafsi"], Json::parse(R"([{"rafsi":"sel","form":"CVC"}])"));
  EXPECT_TRUE(Json::parse(Engine().Define("gerzda"))["rafsi"].empty());
}

// Only one of the two paths is wrong in each call, so the message must name exactly that file. The
// rest of the wording is left open by searching for the path instead of comparing the whole text.
TEST(PageEngine, NamesTheFileThatCannotBeRead) {
  const words::Result<PageEngine> noDictionary =
      PageEngine::Open("/nonexistent/RAFDATA.ENG", KV_DATA_DIR "/GLOSSARY.ENG");
  ASSERT_FALSE(noDictionary);
  EXPECT_NE(noDictionary.Failure().message.find("/nonexistent/RAFDATA.ENG"), std::string::npos);
  const words::Result<PageEngine> noGlossary =
      PageEngine::Open(KV_DATA_DIR "/RAFDATA.ENG", "/nonexistent/GLOSSARY.ENG");
  ASSERT_FALSE(noGlossary);
  EXPECT_NE(noGlossary.Failure().message.find("/nonexistent/GLOSSARY.ENG"), std::string::npos);
}

}  // namespace
}  // namespace kv::web
