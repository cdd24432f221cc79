/*
 * Checks where the program looks for its dictionary and how the --dict option is read, without
 * touching a disk. The first test hands LocateDictionary a made-up search and a callback that
 * answers which paths exist, then compares the places tried, the path chosen and whether it was
 * there. The second adds a callback that gives a reason to distrust a file and passes the result
 * on to DescribeDistrustedDictionary for its message. The third runs ReadDictOption on argument
 * lists, where the answer comes back as a result, a name and a moved position.
 */
#include "lexicon/dictionary_location.h"

#include <gtest/gtest.h>

#include <optional>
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
    // In order: the name after --dict, the value of the variable, whether --cmavo was given, the
    // current directory and the path of the program. An empty program path adds no installed
    // places to the search.
    DictionarySearch search;
    // Paths as they are opened, so the file of the current directory stands here by its bare name.
    std::set<std::string> present;
    // Names as they are shown, with the current directory written out: the same file is opened as
    // RAFDATA.ENG and listed as /home/u/RAFDATA.ENG.
    std::vector<std::string> tried;
    // Set even when nothing was found: the first place tried, as opened, is then given back, so a
    // caller still has a path to name.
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

// Only the file found in the current directory is asked about; one
// distrusted stops the search there, with the reason, and the message
// names the file and the --dict that reads it all the same.
TEST(LocateDictionary, StopsAtAForeignFileInTheCurrentDirectory) {
  std::vector<std::string> asked;
  const FileDistrust distrust = [&](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    return "owned by uid 65534 in a directory every user may write to";
  };
  auto all = [](const std::string&) { return true; };
  // The escape byte in the directory name must come out in the message as the four characters
  // \x1b, so that a terminal does not act on it.
  const DictionarySearch here{std::nullopt, std::nullopt, false, "/tmp/x\x1b", "/opt/k/bin/korvantelix"};
  const DictionaryLocation found = LocateDictionary(here, all, distrust);
  EXPECT_EQ(asked, std::vector<std::string>{"RAFDATA.ENG"});
  EXPECT_EQ(found.path, "RAFDATA.ENG");
  EXPECT_EQ(found.distrusted, "owned by uid 65534 in a directory every user may write to");
  EXPECT_EQ(DescribeDistrustedDictionary("korvantelix-cli", found),
            "korvantelix-cli: /tmp/x\\x1b/RAFDATA.ENG: not read, as another user may have put it there: "
            "owned by uid 65534 in a directory every user may write to\n"
            "korvantelix-cli: to read it all the same: --dict /tmp/x\\x1b/RAFDATA.ENG\n");

  // A file named, installed or in the build tree is not asked about.
  asked.clear();
  const DictionarySearch named{"/tmp/x/RAFDATA.ENG", std::nullopt, false, "/tmp/x", "/opt/k/bin/korvantelix"};
  const DictionarySearch variable{std::nullopt, "/tmp/x/RAFDATA.ENG", false, "/tmp/x",
                                  "/opt/k/bin/korvantelix"};
  const DictionarySearch cmavo{std::nullopt, std::nullopt, true, "/tmp/x", "/opt/k/bin/korvantelix"};
  for (const DictionarySearch& search : {named, variable, cmavo}) {
    EXPECT_FALSE(LocateDictionary(search, all, distrust).distrusted);
  }
  // Every path exists here but the bare name. The search passes the current directory without a
  // question, since there is no file to distrust, and settles on the installed place.
  const DictionaryLocation installed = LocateDictionary(
      here, [](const std::string& path) { return path != "RAFDATA.ENG"; }, distrust);
  EXPECT_FALSE(installed.distrusted);
  EXPECT_EQ(installed.path, "/opt/k/share/korvantelix/RAFDATA.ENG");
  EXPECT_TRUE(asked.empty());
  // A file trusted is read as ever.
  EXPECT_FALSE(LocateDictionary(here, all, [](const std::string&) { return std::nullopt; }).distrusted);
}

// The option as both programs read it: where it is, the name it takes and
// the argument the reading stands on after it.
TEST(ReadDictOption, TakesTheNameInTheNextArgumentOrAfterTheEqualsSign) {
  const struct {
    std::vector<std::string_view> arguments;
    std::size_t at;
    DictOption read;
    // Empty for an empty name as well as for no name; the result tells them apart, Named for
    // "--dict=" and NoName for a closing "--dict".
    std::string_view file;
    // The last argument used: 1 when --dict stands at 0 and its name follows, and 0 for the equals
    // form, which takes up one argument.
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
    // A copy, since ReadDictOption moves the position it is given.
    std::size_t at = c.at;
    std::string_view file;
    EXPECT_EQ(ReadDictOption(c.arguments, at, file), c.read);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(at, c.after);
  }
}

}  // namespace
}  // namespace kv
