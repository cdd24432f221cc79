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
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
    EXPECT_TRUE(Json::accept(out));
  }
}

TEST(JsonText, KeepsTheCommasOfNestedObjectsAndArrays) {
  std::string out;
  JsonText json(out);
  json.BeginObject().Key("a").Number(-3).Key("b").BeginArray();
  json.BeginObject().Key("c").Bool(true).EndObject().BeginObject().EndObject().Null().String("d");
  json.EndArray().Key("e").BeginArray().EndArray().EndObject();
  EXPECT_EQ(out, R"({"a":-3,"b":[{"c":true},{},null,"d"],"e":[]})");
}

TEST(WordsOfTanru, SplitsAtPlusWhenThereIsOneElseAtBlanks) {
  const struct {
    const char* text;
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
  static void SetUpTestSuite() {
    words::Result<PageEngine> opened =
        PageEngine::Open(KV_DATA_DIR "/RAFDATA.ENG", KV_DATA_DIR "/GLOSSARY.ENG");
    ASSERT_TRUE(opened) << opened.Failure().message;
    engine_ = new PageEngine(std::move(opened).Value());
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
  }
  static PageEngine& Engine() { return *engine_; }

 private:
  // One engine for the whole suite, made once in its set-up: it loads the
  // dictionary and the glossary.
  static PageEngine* engine_;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the suite's one engine
PageEngine* ShippedPageEngine::engine_ = nullptr;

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
  for (std::size_t k = 1; k < made["lujvo"].size(); ++k) {
    EXPECT_LE(made["lujvo"][k]["score"], made["lujvo"][k - 1]["score"]);
  }
  const Json terms = made["lujvo"][0]["terms"];
  int sum = 0;
  for (const char* term : {"length", "apostrophes", "hyphens", "rafsiForms", "vowels"}) {
    sum += terms[term]["points"].get<int>();
  }
  EXPECT_EQ(sum, 26622);

  const Json refused = Json::parse(Engine().Make("gerku"));
  EXPECT_FALSE(refused["error"].get<std::string>().empty());
}

TEST_F(ShippedPageEngine, MakeManyAnswersLineForLine) {
  const std::string answer = Engine().MakeMany("dog nest\n\nflorb nest\ncome do");
  std::vector<std::string> lines;
  for (std::size_t start = 0, end = 0; start < answer.size(); start = end + 1) {
    end = answer.find('\n', start);
    lines.push_back(answer.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 4u) << answer;
  EXPECT_EQ(lines[0], "gerzda\t26622\t6");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "error\tCannot find \"FLORB\" in the dictionary");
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
  EXPECT_TRUE(gerku["lujvo"].empty());

  const Json se = Json::parse(Engine().Define("se"));
  EXPECT_EQ(se["gloss"]["kind"], "cmavo");
  EXPECT_EQ(se["gloss"]["selmaho"], "SE");

  const Json zgibehe = Json::parse(Engine().Define("zgibe'e"));
  EXPECT_TRUE(zgibehe["gloss"].is_null());
  ASSERT_EQ(zgibehe["lujvo"].size(), 2u);
  EXPECT_EQ(zgibehe["lujvo"][0]["tanru"], "music+crew");

  const Json none = Json::parse(Engine().Define("florb"));
  EXPECT_TRUE(none["gloss"].is_null());
  EXPECT_TRUE(none["lujvo"].empty());
}

TEST_F(ShippedPageEngine, EntriesAndListedLujvoAreTheWholeFiles) {
  const Json entries = Json::parse(Engine().Entries());
  EXPECT_EQ(entries.size(), 1342u + 93u);
  EXPECT_NE(std::find(entries.begin(), entries.end(), Json::parse(R"({"keyword":"DOG","gismu":"gerku"})")),
            entries.end());
  const Json listed = Json::parse(Engine().ListedLujvo());
  EXPECT_GT(listed.size(), 3000u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "gerzda"), listed.end());
}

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
