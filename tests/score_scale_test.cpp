// The score's scale: higher is better, and it is 32500 minus the lujvo
// score of The Complete Lojban Language (lower is better), worked out here
// from that book's own steps and table, so that the two rank every lujvo
// alike.  On the book's examples and on the lujvo of many tanru of the
// shipped dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/dictionary_loader.h"
#include "platform/text_file.h"
#include "words/words.h"

namespace kv::words {
namespace {

const std::string DefaultDictionary = KV_DATA_DIR "/RAFDATA.ENG";

// The book's score of a lujvo, lower is better: 1000 L - 500 A + 100 H - 10 R - V.
int BookScore(const Lujvo& lujvo) {
  // R: the book's value of each rafsi by its form.
  static const std::map<std::string_view, int> Value = {{"CVCCV", 1}, {"CVCC", 2}, {"CCVCV", 3}, {"CCVC", 4},
                                                        {"CVC", 5},   {"CV'V", 6}, {"CCV", 7},   {"CVV", 8}};
  const std::string& word = lujvo.word;
  const auto letters = static_cast<int>(word.size());  // hyphens and apostrophes count
  const auto apostrophes = static_cast<int>(std::count(word.begin(), word.end(), '\''));
  int hyphens = 0;
  int rafsi = 0;
  for (const Part& part : lujvo.parts) {
    hyphens += part.hyphen.empty() ? 0 : 1;
    rafsi += Value.at(part.form.name);
  }
  const auto vowels = static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) {
    return std::string_view("aeiou").find(c) != std::string_view::npos;
  }));
  return 1000 * letters - 500 * apostrophes + 100 * hyphens - 10 * rafsi - vowels;
}

Engine& Default() {
  static Engine engine = Engine::Open(DefaultDictionary).Value();
  return engine;
}

// The book's worked examples, with the scores it prints for them.
TEST(ScoreScale, Is32500MinusTheBooksScoreOnItsExamples) {
  const struct {
    std::string_view word;
    int book;
  } examples[] = {
      {"zbasai", 5847},   {"nunynau", 6967},     {"sairzbata'u", 10385}, {"zbazbasysarji", 12976},
      {"gerzda", 5878},   {"gerzdani", 7917},    {"ge'uzda", 6367},      {"ge'urzdani", 9506},
      {"gerkyzda", 8008}, {"gerkyzdani", 10047}, {"lotkle", 5878},       {"blokle", 5858},
      {"lo'ikle", 6367},  {"lotlei", 5867},      {"blolei", 5847},       {"lo'irlei", 7456},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(std::string(e.word));
    const Result<SplitWord> split = Default().Split(e.word);
    ASSERT_TRUE(split.Ok()) << split.Failure().message;
    EXPECT_EQ(split.Value().lujvo.score, 32500 - e.book);
    EXPECT_EQ(BookScore(split.Value().lujvo), e.book);
  }
  // The book's order for bloti klesi of the short rafsi, best first:
  // blolei, blokle, lotlei, lotkle, lo'ikle, lo'irlei.
  const Result<Ranking> boat = Default().Make({"bloti", "klesi"});
  ASSERT_TRUE(boat.Ok());
  std::vector<std::string> shortForms;
  for (const Lujvo& l : boat.Value().lujvo) {
    const bool allShort = std::all_of(l.parts.begin(), l.parts.end(), [](const Part& p) {
      return p.rafsi.size() == 3 || p.form.name == "CV'V";
    });
    if (allShort) shortForms.push_back(l.word);
  }
  EXPECT_EQ(shortForms,
            (std::vector<std::string>{"blolei", "blokle", "lotlei", "lotkle", "lo'ikle", "lo'irlei"}));
}

// Tanru of 2 to 5 keywords drawn from the shipped dictionary (the cmavo too):
// every lujvo listed has the score the book's steps give, and the list,
// best first, runs from the book's lowest score up.
TEST(ScoreScale, RanksAsTheBooksScoreDoesOnTheShippedDictionary) {
  DiskTextFile file;
  Dictionary dictionary;
  ASSERT_FALSE(LoadDictionary(dictionary, DictionaryCapacity, file, DefaultDictionary).has_value());
  std::vector<std::string> keywords;
  for (const GismuEntry& e : dictionary.Entries) keywords.push_back(e.Keyword.str());
  std::mt19937 random(20261224);
  int lujvo = 0;
  int tanru = 0;
  Ranking ranking;
  for (int t = 0; t < 3000; ++t) {
    std::vector<std::string> words(2 + random() % 4);
    for (std::string& w : words) w = keywords[random() % keywords.size()];
    const std::vector<std::string_view> views(words.begin(), words.end());
    if (Default().Make(views, ranking)) continue;  // a rejected tanru scores nothing
    ++tanru;
    int previous = -1;
    for (const Lujvo& l : ranking.lujvo) {
      const int book = BookScore(l);
      ASSERT_EQ(l.score, 32500 - book) << l.word;
      EXPECT_GE(book, previous) << l.word << " ranks above a lujvo the book scores better";
      previous = book;
      ++lujvo;
    }
  }
  EXPECT_GT(tanru, 2000);
  EXPECT_GT(lujvo, 20000);
}

}  // namespace
}  // namespace kv::words
