/*
 * Pins down where LocateGlossary looks for the glossary and how DescribeGlossaryFailure reports
 * the result. The search goes from a named file to the variable, then beside the dictionary, then
 * to places worked out from the program's own path. Whether a file exists is answered by a
 * function passed in, so the tests touch no disk. The DictionaryLocation that comes back carries
 * the places tried, and the failure message is built from it.
 */
#include "lexicon/glossary_location.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

TEST(LocateGlossary, LooksAtThePlacesInOrderAndSettlesOnTheFirstThere) {
  // The two places below follow from this path: the installed one swaps bin for share/korvantelix,
  // and the build tree's is the data directory beside the program.
  const std::string exe = "/opt/k/bin/korvantelix-cli";
  const std::string installed = "/opt/k/share/korvantelix/GLOSSARY.ENG";
  const std::string buildTree = "/opt/k/bin/data/GLOSSARY.ENG";
  const struct {
    const char* what;
    // Each row gives, in order, the named file, the variable, the dictionary's path, the current
    // directory and the program's path.
    GlossarySearch search;
    // Holds paths as they are asked for, which can differ from those shown: the row for the
    // current directory has the bare GLOSSARY.ENG present and /home/u/GLOSSARY.ENG shown.
    std::set<std::string> present;
    // Ends at the place settled on when one is found. Relative dictionary paths are resolved for
    // display: from /home/u/x, ../w/./RAFDATA.ENG gives /home/u/w/GLOSSARY.ENG.
    std::vector<std::string> tried;  // as shown
    // With nothing present, the rows that have places to try expect the first of them here, so a
    // caller still has a path to open and report.
    std::string path;
    bool found;
  } cases[] = {
      {"a named file is taken as typed, present or not",
       {"../g.eng", "/v.eng", "/d/RAFDATA.ENG", "/home/u", exe},
       {"/v.eng", "/d/GLOSSARY.ENG", installed},
       {"../g.eng"},
       "../g.eng",
       false},
      {"the variable comes next",
       {std::nullopt, "/v.eng", "/d/RAFDATA.ENG", "/home/u", exe},
       {"/d/GLOSSARY.ENG"},
       {"/v.eng"},
       "/v.eng",
       false},
      {"an empty variable is none; beside the dictionary is first",
       {std::nullopt, "", "/home/u/words/mine.eng", "/home/u", exe},
       {"/home/u/words/GLOSSARY.ENG", installed},
       {"/home/u/words/GLOSSARY.ENG"},
       "/home/u/words/GLOSSARY.ENG",
       true},
      {"a dictionary of the current directory: the glossary there, by the bare name",
       {std::nullopt, std::nullopt, "RAFDATA.ENG", "/home/u", exe},
       {"GLOSSARY.ENG"},
       {"/home/u/GLOSSARY.ENG"},
       "GLOSSARY.ENG",
       true},
      {"a relative dictionary elsewhere",
       {std::nullopt, std::nullopt, "../w/./RAFDATA.ENG", "/home/u/x", exe},
       {installed},
       {"/home/u/w/GLOSSARY.ENG", installed},
       installed,
       true},
      {"the installed dictionary: its place is looked at once",
       {std::nullopt, std::nullopt, "/opt/k/share/korvantelix/RAFDATA.ENG", "/home/u", exe},
       {},
       {installed, buildTree},
       installed,
       false},
      {"the installed gismu dictionary: the installed glossary above it",
       {std::nullopt, std::nullopt, "/opt/k/share/korvantelix/gismu/RAFDATA.ENG", "/home/u", exe},
       {installed},
       {"/opt/k/share/korvantelix/gismu/GLOSSARY.ENG", installed},
       installed,
       true},
      {"the build tree",
       {std::nullopt, std::nullopt, "/opt/k/bin/data/gismu/RAFDATA.ENG", "", exe},
       {buildTree},
       {"/opt/k/bin/data/gismu/GLOSSARY.ENG", installed, buildTree},
       buildTree,
       true},
      {"no dictionary read: the program's places",
       {std::nullopt, std::nullopt, "", "/home/u", exe},
       {},
       {installed, buildTree},
       installed,
       false},
      {"nothing known: no place",
       {std::nullopt, std::nullopt, "", "/home/u", ""},
       {"GLOSSARY.ENG"},
       {},
       "",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryLocation location =
        LocateGlossary(c.search, [&](const std::string& path) { return c.present.contains(path); });
    std::vector<std::string> shown;
    for (const DictionaryPlace& place : location.tried) shown.push_back(place.shown);
    EXPECT_EQ(shown, c.tried);
    EXPECT_EQ(location.path, c.path);
    EXPECT_EQ(location.found, c.found);
    // A variable that is set but empty does not count as naming a file. A named file ends the
    // search even when it is absent.
    EXPECT_EQ(location.named,
              c.search.named.has_value() || (c.search.variable && !c.search.variable->empty()));
  }
}

TEST(LocateGlossary, AFailureNamesThePlacesAndHowToNameAnother) {
  // Nothing exists here, so all three places are tried and the message must list each with its
  // reason.
  const GlossarySearch search{std::nullopt, std::nullopt, "RAFDATA.ENG", "/home/u",
                              "/opt/k/bin/korvantelix-cli"};
  const DictionaryLocation location = LocateGlossary(search, [](const std::string&) { return false; });
  EXPECT_EQ(DescribeGlossaryFailure("korvantelix-cli", location,
                                    "GLOSSARY.ENG: cannot open the glossary: No such file or directory"),
            "korvantelix-cli: GLOSSARY.ENG: cannot open the glossary: No such file or directory\n"
            "korvantelix-cli: looked for the glossary in:\n"
            "  /home/u/GLOSSARY.ENG (beside the dictionary)\n"
            "  /opt/k/share/korvantelix/GLOSSARY.ENG (installed with the program)\n"
            "  /opt/k/bin/data/GLOSSARY.ENG (the build tree)\n"
            "korvantelix-cli: name another with KORVANTELIX_GLOSSARY=FILE\n");

  // The file exists in this case, so the message also has to serve for a glossary that was found
  // but could not be read. With a named file only that one place is listed, and the closing hint
  // about the variable is left out.
  const DictionaryLocation named =
      LocateGlossary({"g.eng", std::nullopt, "", "", ""}, [](const std::string&) { return true; });
  EXPECT_EQ(DescribeGlossaryFailure("korvantelix-cli", named, "g.eng: too large"),
            "korvantelix-cli: g.eng: too large\n"
            "korvantelix-cli: looked for the glossary in:\n"
            "  g.eng (named on the command line)\n");
}

}  // namespace
}  // namespace kv
