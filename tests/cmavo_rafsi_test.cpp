// The rafsi of the cmavo as the surface knows them without a file, held
// against the default dictionary, and the messages of a dictionary that
// lacks the cmavo: whose rafsi a word needs, and where it is.
#include "words/cmavo_rafsi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/dictionary_loader.h"
#include "platform/text_file.h"
#include "words/words.h"

namespace kv::words {
namespace {

const std::string DefaultDictionary = KV_DATA_DIR "/RAFDATA.ENG";
const std::string GismuDictionary = KV_DATA_DIR "/gismu/RAFDATA.ENG";

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

TEST(CmavoRafsi, AreTheCmavoLinesOfTheDefaultDictionary) {
  DiskTextFile file;
  Dictionary dictionary;
  ASSERT_FALSE(LoadDictionary(dictionary, DictionaryCapacity, file, DefaultDictionary).has_value());
  std::vector<std::pair<std::string, std::string>> lines;
  int cmavo = 0;
  for (const GismuEntry& e : dictionary.Entries) {
    if (e.Gismu.size() == 5) continue;
    ++cmavo;
    for (std::size_t k = 1; k <= 5; ++k) {
      const Text5 rafsi = TrimRight(e.Rafsi[k]);
      if (!rafsi.empty()) lines.emplace_back(rafsi.str(), Lower(e.Gismu.view()));
    }
  }
  std::sort(lines.begin(), lines.end());
  std::vector<std::pair<std::string, std::string>> known;
  for (const auto& [rafsi, word] : EveryCmavoRafsi()) known.emplace_back(rafsi, word);
  EXPECT_EQ(cmavo, 93);
  EXPECT_EQ(known, lines);
  EXPECT_TRUE(std::is_sorted(known.begin(), known.end()));

  EXPECT_EQ(CmavoOfRafsi("sel"), "se");
  EXPECT_EQ(CmavoOfRafsi("nal"), "na'e");
  EXPECT_EQ(CmavoOfRafsi("ke'e"), "ke'e");
  EXPECT_FALSE(CmavoOfRafsi("ger").has_value());
  EXPECT_FALSE(CmavoOfRafsi("se").has_value());
  EXPECT_TRUE(IsCmavoWithRafsi("na'e"));
  EXPECT_FALSE(IsCmavoWithRafsi("nal"));
  EXPECT_FALSE(IsCmavoWithRafsi("gerku"));
}

TEST(CmavoRafsi, AreNamedWhenTheDictionaryLacksTheirCmavo) {
  Engine gismu = Engine::Open(GismuDictionary).Value();
  Engine full = Engine::Open(DefaultDictionary).Value();
  const struct {
    std::string_view word;
    std::string gismuOnly;  // the message with the gismu alone; the default splits the word
  } splits[] = {
      {"selbri",
       "Cannot find \"sel\" in the dictionary: it is the rafsi of the cmavo se; "
       "the default dictionary has it"},
      {"NALSELBRI",
       "Cannot find \"nal\" in the dictionary: it is the rafsi of the cmavo na'e; "
       "the default dictionary has it"},
      // The first rafsi missing is the one named.
      {"gernunselbri",
       "Cannot find \"nun\" in the dictionary: it is the rafsi of the cmavo nu; "
       "the default dictionary has it"},
      {"ke'erselbri",
       "Cannot find \"ke'e\" in the dictionary: it is the rafsi of the cmavo ke'e; "
       "the default dictionary has it"},
  };
  for (const auto& s : splits) {
    SCOPED_TRACE(std::string(s.word));
    const Result<SplitWord> refused = gismu.Split(s.word);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Failure().message, s.gismuOnly);
    const Result<SplitWord> split = full.Split(s.word);
    EXPECT_TRUE(split.Ok()) << split.Failure().message;
  }
  // A rafsi of no cmavo, and other refusals, say what they always said.
  EXPECT_EQ(full.Split("gerzdaxa").Failure().message, "Cannot find \"zdaxa\" in the dictionary");
  EXPECT_EQ(gismu.Split("bautavla").Failure().message, "Invalid form for lujvo");

  const struct {
    std::vector<std::string_view> words;
    std::string gismuOnly;
    bool defaultMakes;
  } tanru[] = {
      {{"se", "bridi"},
       "Cannot find \"SE\" in the dictionary: se is a cmavo with rafsi; "
       "the default dictionary has it",
       true},
      {{"dog", "NA'E", "nest"},
       "Cannot find \"NA'E\" in the dictionary: na'e is a cmavo with rafsi; "
       "the default dictionary has it",
       true},
      // A cmavo without rafsi is no part of a lujvo in either.
      {{"lo", "dog"}, "Cannot find \"LO\" in the dictionary", false},
      {{"dog", "catt"}, "Cannot find \"CATT\" in the dictionary", false},
  };
  for (const auto& t : tanru) {
    SCOPED_TRACE(t.gismuOnly);
    const Result<Ranking> refused = gismu.Make(t.words);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Failure().message, t.gismuOnly);
    EXPECT_EQ(full.Make(t.words).Ok(), t.defaultMakes);
  }
}

}  // namespace
}  // namespace kv::words
