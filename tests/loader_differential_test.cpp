// The loader against the columns of each line taken with the text
// utilities, line by line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "lexicon/dictionary_loader.h"
#include "support/differential.h"
#include "support/fakes.h"
#include "support/memory_text_file.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

namespace reference = test::reference;
using test::Describe;
using test::Mismatches;

// Lines of every length up to past column 80, of letters, blanks, digits,
// control bytes and bytes above 127, each read into an entry both ways.
TEST(DictionaryLoaderDifferential, EveryLineGivesTheSameEntry) {
  std::mt19937 rng(31);
  static constexpr std::string_view Bytes = "abcxyzABCXYZ0123456789     '.\t\x01\x7f\x80\xe9\xff";
  Mismatches mismatches;
  for (int run = 0; run < 10; ++run) {
    std::string file;
    for (int line = 0; line < DictionaryCapacity; ++line) {
      const unsigned length = rng() % 90;
      for (unsigned k = 0; k < length; ++k) file += Bytes[rng() % Bytes.size()];
      file += "\r\n";
    }
    Dictionary fast;
    MemoryTextFile input(file);
    ASSERT_FALSE(LoadDictionary(fast, DictionaryCapacity, input, "made"));
    ASSERT_EQ(fast.Count(), DictionaryCapacity);

    MemoryTextFile again(file);
    again.SetName("made");
    again.Open();
    for (int i = 1; i <= fast.Count(); ++i) {
      const GismuEntry slow = reference::EntryOfLine(again.ReadLine());
      mismatches.Note(Describe(fast.Entry(i)) == Describe(slow),
                      [&] { return "fast " + Describe(fast.Entry(i)) + "\nreference " + Describe(slow); });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
}

}  // namespace
}  // namespace kv
