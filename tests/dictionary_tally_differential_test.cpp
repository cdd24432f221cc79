// The tally that the loader keeps as it fills each entry, against the
// dictionary's checks as written (tests/support), each reading every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "base/turn_error.h"
#include "lexicon/dictionary_checks.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "support/memory_text_file.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

// Made-up dictionaries whose keywords share long beginnings, hold bytes
// below the blank and above 127 and fall out of order now and then, whose
// slots hold rafsi, blanks, odd bytes or nothing, beside codes of every
// digit and none, and whose lines end anywhere.
TEST(DictionaryTallyDifferential, TheLoadersTallyGivesWhatTheChecksFind) {
  std::mt19937 rng(23);
  static constexpr std::string_view KeywordBytes = "aabbz  \t\x01\x7f\x80\xe9";
  static constexpr std::string_view SlotBytes = "gerkzd'   .\x01\xff";
  static constexpr std::string_view Codes = "0123456789 x";
  int outOfOrder = 0;
  int unknownForms = 0;
  for (int run = 0; run < 400; ++run) {
    std::string file;
    const unsigned lines = 1 + rng() % 60;
    std::string keyword = "abcdefghij";
    for (unsigned n = 0; n < lines; ++n) {
      std::string line(30, ' ');
      for (const std::size_t at :
           {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25, 26, 27, 28}) {
        line[at] = rng() % 3 == 0 ? ' ' : SlotBytes[rng() % SlotBytes.size()];
      }
      for (const std::size_t at : {9, 13, 18, 23, 29}) line[at] = Codes[rng() % Codes.size()];
      // Mostly a step up from the keyword above at one of its bytes, now
      // and then a step down, or a long tail.
      const std::size_t at = rng() % (keyword.size() + 1);
      keyword.resize(std::max<std::size_t>(at, 1), 'a');
      keyword += KeywordBytes[rng() % KeywordBytes.size()];
      if (rng() % 4 == 0) keyword += std::string(rng() % 12, 'q');
      line += keyword.substr(0, 20);
      file += line.substr(0, rng() % 8 == 0 ? rng() % line.size() : line.size()) + "\r\n";
    }
    SCOPED_TRACE(testing::PrintToString(file));
    MemoryTextFile input(file);
    Dictionary dictionary;
    DictionaryTally tally;
    ASSERT_FALSE(LoadDictionary(dictionary, DictionaryCapacity, input, "made", tally).has_value());
    EXPECT_EQ(DictionaryOddities(dictionary, tally), test::reference::DictionaryOddities(dictionary));
    EXPECT_EQ(DictionaryOddities(dictionary), test::reference::DictionaryOddities(dictionary));
    EXPECT_EQ(tally.Rafsi, test::reference::RafsiInSlots(dictionary));
    for (const std::size_t capacity : {std::size_t{0}, tally.Rafsi, tally.Rafsi + 1}) {
      TurnError byCount;
      TurnError byDictionary;
      CheckRafsiCountRoom(tally.Rafsi, static_cast<std::int16_t>(capacity), byCount);
      CheckRafsiIndexRoom(dictionary, static_cast<std::int16_t>(capacity), byDictionary);
      EXPECT_EQ(byCount.ErrorFlag, byDictionary.ErrorFlag);
      EXPECT_EQ(byCount.ErrorText, byDictionary.ErrorText);
    }
    outOfOrder += tally.OutOfOrder;
    unknownForms += tally.UnknownForms;
  }
  // The cases reach both kinds of oddity, often.
  EXPECT_GT(outOfOrder, 1000);
  EXPECT_GT(unknownForms, 1000);
}

}  // namespace
}  // namespace kv
