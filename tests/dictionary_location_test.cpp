#include "lexicon/dictionary_location.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
namespace {

// The places a search looks at, in order, and the file it settles on, for
// the corners that a real install does not reach.
TEST(LocateDictionary, LooksAtThePlacesInOrderAndSettlesOnTheFirstThere) {
  const struct {
    const char* what;
    DictionarySearch search;
    std::set<std::string> present;
    std::vector<std::string> tried;
    std::string path;
    bool found;
  } cases[] = {
      {"a relative --dict is opened as typed, present or not",
       {"../words.eng", "/v.eng", false, "/home/u", "/opt/k/bin/korvantelix"},
       {"/v.eng"},
       {"../words.eng"},
       "../words.eng",
       false},
      {"an empty variable is no variable",
       {std::nullopt, "", false, "/home/u", "/opt/k/bin/korvantelix"},
       {"/opt/k/share/korvantelix/RAFDATA.ENG"},
       {"/home/u/RAFDATA.ENG", "/opt/k/share/korvantelix/RAFDATA.ENG"},
       "/opt/k/share/korvantelix/RAFDATA.ENG",
       true},
      {"the current directory is opened by the bare name",
       {std::nullopt, std::nullopt, false, "/home/u", "/opt/k/bin/korvantelix"},
       {"RAFDATA.ENG"},
       {"/home/u/RAFDATA.ENG"},
       "RAFDATA.ENG",
       true},
      {"a program in / looks in /share",
       {std::nullopt, std::nullopt, false, "", "/korvantelix"},
       {},
       {"RAFDATA.ENG", "/share/korvantelix/RAFDATA.ENG", "/data/RAFDATA.ENG"},
       "RAFDATA.ENG",
       false},
      {"an unknown program path leaves the current directory alone",
       {std::nullopt, std::nullopt, false, "/home/u", ""},
       {},
       {"/home/u/RAFDATA.ENG"},
       "RAFDATA.ENG",
       false},
      {"--cmavo passes over --dict, the variable and the current directory",
       {"/n.eng", "/v.eng", true, "/home/u", "/opt/k/bin/korvantelix-cli"},
       {"/n.eng", "/v.eng", "RAFDATA.ENG", "/opt/k/bin/data/RAFDATA.ENG"},
       {"/opt/k/share/korvantelix/RAFDATA.ENG", "/opt/k/bin/data/RAFDATA.ENG"},
       "/opt/k/bin/data/RAFDATA.ENG",
       true},
      {"--cmavo and no dictionary: its installed place is read",
       {std::nullopt, std::nullopt, true, "/home/u", "/opt/k/bin/korvantelix-cli"},
       {},
       {"/opt/k/share/korvantelix/RAFDATA.ENG", "/opt/k/bin/data/RAFDATA.ENG"},
       "/opt/k/share/korvantelix/RAFDATA.ENG",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryLocation location =
        LocateDictionary(c.search, [&](const std::string& path) { return c.present.contains(path); });
    std::vector<std::string> shown;
    for (const DictionaryPlace& place : location.tried) shown.push_back(place.shown);
    EXPECT_EQ(shown, c.tried);
    EXPECT_EQ(location.path, c.path);
    EXPECT_EQ(location.found, c.found);
  }
}

// The option as both programs read it: where it is, the name it takes and
// the argument the reading stands on after it.
TEST(ReadDictOption, TakesTheNameInTheNextArgumentOrAfterTheEqualsSign) {
  const struct {
    std::vector<std::string_view> arguments;
    std::size_t at;
    DictOption read;
    std::string_view file;
    std::size_t after;
  } cases[] = {
      {{"--dict", "words.eng", "split"}, 0, DictOption::Named, "words.eng", 1},
      {{"split", "--dict", "--json"}, 1, DictOption::Named, "--json", 2},
      {{"--dict=words.eng"}, 0, DictOption::Named, "words.eng", 0},
      {{"--dict="}, 0, DictOption::Named, "", 0},
      {{"--dict", ""}, 0, DictOption::Named, "", 1},
      {{"x", "--dict"}, 1, DictOption::NoName, "", 1},
      {{"--dictionary=a"}, 0, DictOption::None, "", 0},
      {{"--dic"}, 0, DictOption::None, "", 0},
      {{"-dict", "a"}, 0, DictOption::None, "", 0},
      {{"--DICT", "a"}, 0, DictOption::None, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arguments[c.at]));
    std::size_t at = c.at;
    std::string_view file;
    EXPECT_EQ(ReadDictOption(c.arguments, at, file), c.read);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(at, c.after);
  }
}

}  // namespace
}  // namespace kv
