#include "modes/feedback_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

const FeedbackTable& Table(const std::string& name) {
  const FeedbackMessageTables& m = FeedbackMessages;
  if (name == "TopFive") return m.TopFiveMessages;
  if (name == "Valid") return m.ValidMessages;
  if (name == "HighScorer") return m.HighScorerMessages;
  if (name == "Impossible") return m.ImpossibleMessages;
  if (name == "Correct") return m.CorrectMessages;
  return m.WrongMessages;
}

// The entries whose bytes are easiest to get wrong: the screen symbols as
// single bytes, the doubled blanks, the triple faces and the missing stop.
TEST(FeedbackMessagesTest, TrickyEntriesHoldTheirExactBytes) {
  struct Case {
    const char* table;
    int n;
    std::string text;
  };
  const Case cases[] = {
      {"TopFive", 1, "\x01 Good; you're in the top 5.  The high scorer was "},
      {"TopFive", 5, "\x01 OK!  In the top 5, anyway.  The high scorer was "},
      {"TopFive", 6, "\x01 In the top 5 words! The high scorer was "},
      {"Valid", 8, "\x0E OK I guess, but not in the top 5. \x0E"},
      {"HighScorer", 10, "\x02\x02\x02 uicai do zbasu le raijvo \x02\x02\x02"},
      {"Impossible", 6, "- No.  Review the rafsi & rules. -"},
      {"Correct", 6, "\x02 Good.  Let's try another one! \x02"},
      {"Correct", 10, "\x02\x02\x02 uisai le se danfu cu drani \x02\x02\x02"},
      {"Wrong", 5, "- Not correct -"},
      {"Wrong", 6, "- No.  Review the rafsi. -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.n));
    EXPECT_EQ(Table(c.table)[c.n].str(), c.text);
  }
}

// Every entry opens and closes as its table does, and holds exactly its
// table's number of symbol bytes (three faces on each side in entry 10 of
// the two praise tables), so no entry lost or doubled a byte.
TEST(FeedbackMessagesTest, EveryEntryCarriesItsTablesSymbols) {
  struct Case {
    const char* table;
    char first;
    char last;
    int symbols;  // bytes below 32 in entries 1 to 9
    int symbolsIn10;
  };
  const Case cases[] = {
      {"TopFive", WhiteSmile, ' ', 1, 1},           {"Valid", BeamedNotes, BeamedNotes, 2, 2},
      {"HighScorer", BlackSmile, BlackSmile, 2, 6}, {"Impossible", '-', '-', 0, 0},
      {"Correct", BlackSmile, BlackSmile, 2, 6},    {"Wrong", '-', '-', 0, 0},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= FeedbackMessageCount; ++n) {
      SCOPED_TRACE(std::string(c.table) + " " + std::to_string(n));
      const std::string text = Table(c.table)[n].str();
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.front(), c.first);
      EXPECT_EQ(text.back(), c.last);
      int symbols = 0;
      for (char ch : text) symbols += static_cast<unsigned char>(ch) < 32 ? 1 : 0;
      EXPECT_EQ(symbols, n == 10 ? c.symbolsIn10 : c.symbols);
    }
  }
}

TEST(FeedbackMessagesTest, JudgesTheTypedScoreAgainstTheBestAndTheFifth) {
  struct Case {
    std::int16_t typed, best, fifth;
    LujvoVerdict verdict;
    const char* why;
  };
  const Case cases[] = {
      {26653, 26653, 24603, LujvoVerdict::HighScorer, "equals the best"},
      {26642, 26653, 24603, LujvoVerdict::TopFive, "between the fifth and the best"},
      {24603, 26653, 24603, LujvoVerdict::TopFive, "ties with the fifth"},
      {24602, 26653, 24603, LujvoVerdict::Valid, "one below the fifth"},
      {22473, 26653, 24603, LujvoVerdict::Valid, "far below the fifth"},
      {0, 26653, 24603, LujvoVerdict::Impossible, "not formed"},
      {23514, 26653, 0, LujvoVerdict::TopFive, "fewer than five formed: the fifth place holds 0"},
      {-5, 26653, 0, LujvoVerdict::Impossible, "a score below zero is not a formed lujvo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(JudgeLujvo(c.typed, c.best, c.fifth), c.verdict);
  }
}

TEST(FeedbackMessagesTest, TopFiveTextNamesTheBestLujvoAndIsCutAt80) {
  struct Case {
    LujvoVerdict verdict;
    int n;
    std::string best;
    std::string text;
  };
  // Entry 1 is 50 bytes long: with a lujvo of 28 letters the space and the
  // face just fit; with 29 the face is cut; with 30 the space is cut too.
  const std::string entry1 = "\x01 Good; you're in the top 5.  The high scorer was ";
  const std::string l28(28, 'a'), l29(29, 'b'), l30(30, 'c');
  const Case cases[] = {
      {LujvoVerdict::TopFive, 6, "maukle", "\x01 In the top 5 words! The high scorer was maukle \x01"},
      {LujvoVerdict::TopFive, 1, l28, entry1 + l28 + " \x01"},
      {LujvoVerdict::TopFive, 1, l29, entry1 + l29 + " "},
      {LujvoVerdict::TopFive, 1, l30, entry1 + l30},
      {LujvoVerdict::HighScorer, 2, "maukle", "\x02 Correct - you picked the high scorer! \x02"},
      {LujvoVerdict::Valid, 9, "maukle", "\x0E Not in the top 5. \x0E"},
      {LujvoVerdict::Impossible, 1, "maukle", "- No, no, no! Not even a possibility. -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Text80 text = LujvoDrillMessage(c.verdict, c.n, c.best);
    EXPECT_EQ(text.str(), c.text);
    EXPECT_LE(text.size(), 80u);
  }
}

}  // namespace
}  // namespace kv
