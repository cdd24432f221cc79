// The oddities of a dictionary that loads all the same: keywords out of
// order and rafsi of no known form, each named by its first line and
// counted; none in the dictionaries the program ships.
#include "lexicon/dictionary_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lexicon/dictionary_loader.h"
#include "support/memory_text_file.h"

namespace kv {
namespace {

Dictionary Loaded(const std::string& bytes) {
  MemoryTextFile file(bytes);
  Dictionary dictionary;
  EXPECT_FALSE(LoadDictionary(dictionary, DictionaryCapacity, file).has_value());
  return dictionary;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string Gerku = "gerku ger1    ge'u4gerk5gerku7dog\r\n";
const std::string Zdani = "zdani     zda2     zdan6zdani8nest\r\n";
const std::string Bangu = "bangu bau3    ba'u4bang5bangu7language\r\n";

TEST(DictionaryOddities, NamesTheFirstOfEachKindAndCountsThem) {
  const struct {
    std::string bytes;
    std::vector<std::string> found;
  } cases[] = {
      {Gerku + Bangu + Zdani, {}},
      {Gerku + Gerku, {}},  // equal keywords are in order
      {Zdani + Gerku + Bangu,
       {"keywords out of order, first at line 2 (DOG) after line 1 (NEST), 1 in all: a keyword may not be "
        "found"}},
      {Bangu + Gerku + Zdani + Gerku + Bangu,
       {"keywords out of order, first at line 2 (DOG) after line 1 (LANGUAGE), 2 in all: a keyword may not "
        "be "
        "found"}},
      {"gerku ger9    ge'u4gerk0gerku7dog\r\n" + Zdani,
       {"rafsi of no known form, first at line 1 (ger, code 9), 2 in all: their form adds nothing to a "
        "score"}},
      {Gerku + "zdani     zda2     zdanxzdani8nest\r\n",
       {"rafsi of no known form, first at line 2 (zdan, code 0), 1 in all: their form adds nothing to a "
        "score"}},
      // A code beside an empty slot is no rafsi's.
      {"gerku ger1   9ge'u4gerk5gerku7dog\r\n" + Zdani, {}},
      {Zdani + "gerku ger1    ge'u4gerk5gerku9dog\r\n",
       {"keywords out of order, first at line 2 (DOG) after line 1 (NEST), 1 in all: a keyword may not be "
        "found",
        "rafsi of no known form, first at line 2 (gerku, code 9), 1 in all: their form adds nothing to a "
        "score"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(DictionaryOddities(Loaded(c.bytes)), c.found);
  }
}

TEST(DictionaryOddities, NoneInTheDictionariesShipped) {
  for (const char* file : {KV_DATA_DIR "/RAFDATA.ENG", KV_DATA_DIR "/gismu/RAFDATA.ENG"}) {
    SCOPED_TRACE(file);
    const Dictionary dictionary = Loaded(FileBytes(file));
    ASSERT_GT(dictionary.Count(), 1000);
    EXPECT_EQ(DictionaryOddities(dictionary), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kv
