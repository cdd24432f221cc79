/*
 * Checks how LoadDictionary turns lines of fixed columns into dictionary entries, and how start-up
 * ends when that load fails. Most tests go through one helper, which loads from a file in memory,
 * passes a returned error to EndOnFileError and catches the resulting ProgramExit, so that the
 * message, the pauses and the entries read up to the failure can all be compared. Entries are
 * compared as one-line texts, in which a slot of blanks and an empty slot look different.
 */
#include "lexicon/dictionary_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/memory_console.h"
#include "support/memory_text_file.h"

namespace kv {
namespace {

using kv::test::RecordingPause;

// An entry as one text, every slot in brackets so that blanks show:
// "KEYWORD|GISMU|[r1][r2][r3][r4][r5]|c1c2c3c4c5".
std::string Describe(const GismuEntry& e) {
  std::string out = e.Keyword.str() + "|" + e.Gismu.str() + "|";
  // Slots count from 1. A slot the line reached but left blank shows as [   ], one it never
  // reached as [].
  for (int k = 1; k <= RafsiSlotCount; ++k) out += "[" + e.Rafsi[k].str() + "]";
  out += "|";
  for (int k = 1; k <= RafsiSlotCount; ++k) out += std::to_string(e.Form[k]);
  return out;
}

std::vector<std::string> DescribeAll(const Dictionary& d) {
  std::vector<std::string> out;
  for (int i = 1; i <= d.Count(); ++i) out.push_back(Describe(d.Entry(i)));
  return out;
}

// What a fatal end of the start-up's load left behind.
struct LoadOutcome {
  // Needed beside the message, which is empty both after a good load and after a failed end test.
  bool ended = false;
  std::string message;
  std::vector<int> pauses;
};

// Loads as start-up does, and ends as it does when the load fails.
LoadOutcome Load(Dictionary& dictionary, TextFile& file, MemoryConsole& console,
                 std::int16_t capacity = DictionaryCapacity) {
  RecordingPause pause;
  LoadOutcome outcome;
  try {
    // The error comes back as an optional value; EndOnFileError then writes it, pauses and leaves
    // by throwing ProgramExit. The catch also covers an exit thrown by the load itself.
    if (const auto error = LoadDictionary(dictionary, capacity, file)) EndOnFileError(console, pause, *error);
  } catch (const ProgramExit& exit) {
    outcome.ended = true;
    outcome.message = exit.message;
    // An exit without a message carries status 0, one with a message the status of a failed start.
    EXPECT_EQ(exit.status, exit.message.empty() ? 0 : FailedStartStatus);
  }
  outcome.pauses = pause.pauses;
  return outcome;
}

struct LoaderCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> entries;
};

// What an empty line gives: it still takes up an entry, with no text in any field and 0 for all
// five codes.
const std::string Empty = "||[][][][][]|00000";

// By these rows the gismu starts at column 1, the rafsi stand at 7-9, 11-13, 15-18, 20-23 and
// 25-29, each followed by its one-column code (10, 14, 19, 24, 30), and the keyword fills 31-50.
// In "bajra baj1dra2bai 3bajr5bajra7run" column 15 starts "bai ", whose blank is cut because slot
// 3 holds three or four letters; column 19 gives its code 3 and column 31 starts the keyword.
const LoaderCase LoaderCases[] = {
    {"empty file", "", {}},
    {"a full line",
     "bacru         ba'u4bacr5bacru7utter\r\n",
     {"UTTER|BACRU|[   ][   ][ba'u][bacr][bacru]|00457"}},
    {"blank slots keep their blanks except slot 3; no final line end",
     "bajra baj1         bajr5bajra7run",
     {"RUN|BAJRA|[baj][   ][][bajr][bajra]|10057"}},
    {"a CVV rafsi in slot 3 loses its trailing blank",
     "bajra baj1dra2bai 3bajr5bajra7run\r\n",
     {"RUN|BAJRA|[baj][dra][bai][bajr][bajra]|12357"}},
    {"gismu and keyword in capitals, rafsi in the file's case",
     "BaJrA BAJ1Dr 2bA'i4BAjr5bajrA7Run Fast   \r\n",
     {"RUN FAST|BAJRA|[BAJ][Dr ][bA'i][BAjr][bajrA]|12457"}},
    {"empty lines become empty entries; the last line end adds none",
     "\r\n\r\nbajra baj1         bajr5bajra7run\r\n\r\n",
     {Empty, Empty, "RUN|BAJRA|[baj][   ][][bajr][bajra]|10057", Empty}},
    {"Ctrl-Z mid-line: the part before it is an entry, nothing after is read",
     "bajra baj1   \x1a"
     "      bajr5bajra7run\r\nbacru         ba'u4bacr5bacru7utter\r\n",
     {"|BAJRA|[baj][   ][][][]|10000"}},
    {"a line past column 80 does not spill into the next entry",
     "cokcu     cko2     cokc5cokcu7soak up" + std::string(60, ' ') + "TAIL\r\nx\r\n",
     {"SOAK UP|COKCU|[   ][cko][][cokc][cokcu]|02057", "|X|[][][][][]|00000"}},
    {"a keyword longer than its 20 columns is cut at column 50",
     "cokcu     cko2     cokc5cokcu7abcdefghijklmnopqrstuvwxyz\r\n",
     {"ABCDEFGHIJKLMNOPQRST|COKCU|[   ][cko][][cokc][cokcu]|02057"}},
    {"a short line fills only the fields it reaches",
     "ab\r\nbajra ba\r\nbajra baj1dr\r\n",
     {"|AB|[][][][][]|00000", "|BAJRA|[ba][][][][]|00000", "|BAJRA|[baj][dr][][][]|10000"}},
    {"a code column that is no digit gives 0; any digit counts",
     "bajra bajxdrax    9bajr bajra-run\r\n",
     {"RUN|BAJRA|[baj][dra][][bajr][bajra]|00900"}},
    {"control characters trail off gismu and keyword; a leading blank stays",
     "ba\tc\t baj1         bajr5bajra7 run\t\r\n",
     {" RUN|BA\tC|[baj][   ][][bajr][bajra]|10057"}},
};

TEST(LoadDictionary, FillsOneEntryPerLineByTheFixedColumns) {
  for (const auto& c : LoaderCases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    MemoryTextFile file(c.bytes);
    Dictionary dictionary;
    const LoadOutcome outcome = Load(dictionary, file, console);
    EXPECT_FALSE(outcome.ended) << outcome.message;
    EXPECT_EQ(DescribeAll(dictionary), c.entries);
    // The helper passes no file name, so this is the loader's default.
    EXPECT_EQ(file.OpenedName(), "RAFDATA.ENG");
    EXPECT_EQ(file.CloseCount(), 1);
    EXPECT_EQ(console.RowText(1), "");  // a good file writes nothing
  }
}

TEST(LoadDictionary, StartsAgainFromAnEmptyTable) {
  MemoryConsole console;
  Dictionary dictionary;
  MemoryTextFile first("a\r\nb\r\nc\r\n");
  Load(dictionary, first, console);
  // One line after three: had the second load added to the table or left its count alone, more
  // than one entry would be listed.
  MemoryTextFile second("d\r\n");
  Load(dictionary, second, console);
  EXPECT_EQ(DescribeAll(dictionary), std::vector<std::string>{"|D|[][][][][]|00000"});
}

TEST(LoadDictionary, ReadsTheFixtureFileFromDisk) {
  MemoryConsole console;
  RecordingPause pause;
  DiskTextFile file;
  Dictionary dictionary;
  if (const auto error =
          LoadDictionary(dictionary, DictionaryCapacity, file, KV_FIXTURE_DIR "/rafdata_small.eng"))
    EndOnFileError(console, pause, *error);
  // The extra parentheses keep the macro from taking the commas between the braces as separators
  // of its own arguments.
  EXPECT_EQ(DescribeAll(dictionary), (std::vector<std::string>{
                                         "UTTER|BACRU|[   ][   ][ba'u][bacr][bacru]|00457",
                                         "RUN FAST|BAJRA|[baj][   ][][bajr][bajra]|10057",
                                         Empty,
                                         "SOAK UP|COKCU|[   ][cko][][cokc][cokcu]|02057",
                                         "|MILTI|[mil][][][][]|10000",
                                     }));
  EXPECT_TRUE(pause.pauses.empty());
}

std::string Lines(int count) {
  std::string bytes;
  // Adding 10000 and dropping the first digit pads the number to four places: 7 becomes 10007,
  // then 0007, and the line reads g0007. This holds up to 9999 lines.
  for (int i = 1; i <= count; ++i) bytes += "g" + std::to_string(10000 + i).substr(1) + "\r\n";
  return bytes;
}

TEST(LoadDictionary, MoreLinesThanTheTableHoldsEndTheProgramWithAMessage) {
  const struct {
    const char* name;
    int lines;  // the last of them empty when emptyLast
    bool emptyLast;
    // The limit asked for; the lower of this and the table's own 1500 applies, and the message
    // names that one.
    std::int16_t capacity;
    bool ends;
    int count;
    const char* message;
  } cases[] = {
      {"exactly full", 3, false, 3, false, 3, ""},
      {"one line too many", 4, false, 3, true, 3,
       "Too many lines in RAFDATA.ENG - the dictionary holds at most 3."},
      {"exactly 1500", 1500, false, DictionaryCapacity, false, 1500, ""},
      {"1501 lines", 1501, false, DictionaryCapacity, true, 1500,
       "Too many lines in RAFDATA.ENG - the dictionary holds at most 1500."},
      {"a capacity above the table's own is held to 1500", 1600, false, 2000, true, 1500,
       "Too many lines in RAFDATA.ENG - the dictionary holds at most 1500."},
      {"an empty last line counts as a line", 3, true, 2, true, 2,
       "Too many lines in RAFDATA.ENG - the dictionary holds at most 2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    // Takes row 1 as start-up does, so that the rows checked below show the blank line before the
    // message.
    console.WriteLine("Wait.  Initializing data.");
    // With emptyLast, Lines(2) and one more line end make three lines, the third of them empty.
    MemoryTextFile file(c.emptyLast ? Lines(c.lines - 1) + "\r\n" : Lines(c.lines));
    Dictionary dictionary;
    const LoadOutcome outcome = Load(dictionary, file, console, c.capacity);
    EXPECT_EQ(outcome.ended, c.ends);
    EXPECT_EQ(dictionary.Count(), c.count);
    EXPECT_EQ(file.CloseCount(), 1);
    if (!c.ends) continue;
    // The lines up to the limit are kept, so the last entry is the one just before the line that
    // did not fit: G0003 for a limit of 3.
    EXPECT_EQ(dictionary.Entry(c.count).Gismu.str(), "G" + std::to_string(10000 + c.count).substr(1));
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(console.RowText(2), "");
    EXPECT_EQ(console.RowText(3), c.message);
    EXPECT_EQ(console.RowText(4), "");
    // Braces make this a list of one pause of 3000; parentheses would make 3000 zeros.
    EXPECT_EQ(outcome.pauses, std::vector<int>{3000});
  }
}

TEST(LoadDictionary, AFileErrorEndsTheProgramWhereverItHappens) {
  const std::string three = "a\r\nb\r\nc\r\n";
  // Not const, and looped over by plain reference, because loading changes the file object.
  struct {
    const char* name;
    MemoryTextFile file;
    const char* line;
    int count;
  } cases[] = {
      {"missing file", MemoryTextFile::Failing(2), "File error 2. File not found", 0},
      {"missing directory", MemoryTextFile::Failing(3), "File error 3. Path not found", 0},
      {"access denied", MemoryTextFile::Failing(5), "File error 5. File access denied - invalid i/o mode", 0},
      {"a code outside the table", MemoryTextFile::Failing(18), "File error 18. Unknown error", 0},
      {"the second line fails",
       [&] {
         MemoryTextFile f(three);
         f.FailReadAt(2, 161);
         return f;
       }(),
       "File error 161. Device read fault", 1},
      {"closing fails",
       [&] {
         // Closing comes after the last line is stored, so all three entries are there although
         // the load fails.
         MemoryTextFile f(three);
         f.FailClose(6);
         return f;
       }(),
       "File error 6. Invalid file handle - file variable trashed", 3},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    console.WriteLine("Wait.  Initializing data.");
    Dictionary dictionary;
    const LoadOutcome outcome = Load(dictionary, c.file, console);
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.message, c.line);
    EXPECT_EQ(dictionary.Count(), c.count);  // as far as it got
    EXPECT_EQ(console.RowText(1), "Wait.  Initializing data.");
    EXPECT_EQ(console.RowText(2), "");
    EXPECT_EQ(console.RowText(3), c.line);
    EXPECT_EQ(console.RowText(4), "");
    EXPECT_EQ(console.WhereY(), 5);
    EXPECT_EQ(outcome.pauses, std::vector<int>{3000});
  }
}

// A file whose end test fails on its n-th call (from 1) of an opening.
class FailingEndTest : public MemoryTextFile {
 public:
  FailingEndTest(std::string bytes, int failingCall, std::int16_t code)
      : MemoryTextFile(std::move(bytes)), failingCall_(failingCall), code_(code) {}
  // The true answer is returned even on the failing call, so the failure shows only in the pending
  // result. The count is not reset, so one object serves one load.
  bool Eof() override {
    const bool atEnd = MemoryTextFile::Eof();
    if (++calls_ == failingCall_) result_ = code_;
    return atEnd;
  }

 private:
  int failingCall_;
  std::int16_t code_;
  int calls_ = 0;
};

TEST(LoadDictionary, AFailingEndTestStopsAtOnceWithoutAMessage) {
  // Not a file error to report: nothing is written and there is no pause.
  const struct {
    const char* name;
    // The loader asks for the end before each line: call 1 fails with nothing read, call 3 after
    // two lines, and call 4 is the one that finds the end after three.
    int failingCall;
    int count;
  } cases[] = {
      {"before the first line", 1, 0},
      {"after two lines", 3, 2},
      {"at the end of the file", 4, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole console;
    console.WriteLine("Wait.  Initializing data.");
    FailingEndTest file("a\r\nb\r\nc\r\n", c.failingCall, 103);
    Dictionary dictionary;
    const LoadOutcome outcome = Load(dictionary, file, console);
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.message, "");
    EXPECT_TRUE(outcome.pauses.empty());
    EXPECT_EQ(dictionary.Count(), c.count);
    EXPECT_EQ(console.RowText(1), "Wait.  Initializing data.");
    for (int row = 2; row <= ScreenRows; ++row) EXPECT_EQ(console.RowText(row), "") << "row " << row;
    EXPECT_EQ(file.TakeResult(), 0);  // taken, not left pending
  }
}

}  // namespace
}  // namespace kv
