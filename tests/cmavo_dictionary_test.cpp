// The committed dictionary with cmavo, data/RAFDATA.ENG: that it is
// what the converter makes of the three word lists, that it holds every
// gismu line of the gismu dictionary and one line per cmavo with rafsi, and
// that in both dictionaries every rafsi and keyword names one entry only.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "morphology/lookups.h"
#include "platform/text_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Holds the committed dictionary with cmavo against its sources and against the program's own
// tables. One test runs the converter again and compares bytes; the others load the file with the
// program's loader and check order, capacity, columns and unique names. The tests that need the
// installed word lists skip when these are missing, while the rest need only the committed files.
// IsGismu splits the entries into gismu and cmavo, and the counts on both sides of that split are
// compared so that no stray line goes unseen.
const std::string GismuDictPath = KV_DATA_DIR "/gismu/RAFDATA.ENG";
const std::string CmavoDictPath = KV_DATA_DIR "/RAFDATA.ENG";
const std::string ListDir = "/usr/share/lojban/";

// Binary mode keeps line ends as they are, which a byte for byte comparison needs. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A failed load is recorded without stopping the test, since a fatal gtest assertion cannot be
// used in a function that returns a value. The caller goes on with whatever was loaded.
Dictionary Load(const std::string& path) {
  DiskTextFile file;
  Dictionary dictionary;
  if (const auto error = LoadDictionary(dictionary, DictionaryCapacity, file, path)) {
    ADD_FAILURE() << "loading " << path << " failed: " << *error;
  }
  return dictionary;
}

// KE'E fails on its length; the apostrophe test keeps out a cmavo that has five characters.
bool IsGismu(const GismuEntry& e) {
  return e.Gismu.size() == 5 && e.Gismu.view().find('\'') == std::string::npos;
}

TEST(CmavoDictionary, IsReproducedByteForByteFromTheWordLists) {
  for (const char* list : {"gismu.txt", "cmavo.txt", "rafsi.txt"}) {
    if (!fs::exists(ListDir + list))
      GTEST_SKIP() << ListDir << list << " is missing (Debian package lojban-common)";
  }
  const std::string converter = KV_BINARY_DIR "/make-rafdata";
  // The lists come from a system package, so their absence skips the test; the converter is a
  // target of this build, so its absence fails it.
  ASSERT_TRUE(fs::exists(converter)) << converter << " is not built (target make-rafdata)";
  // The process id keeps test runs at the same time from writing to one file.
  const fs::path out = fs::temp_directory_path() / ("kv_cmavo_" + std::to_string(::getpid()) + ".eng");
  const std::string command = "'" + converter + "' " + ListDir + "gismu.txt " + ListDir + "cmavo.txt " +
                              ListDir + "rafsi.txt '" + out.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = ReadBytes(out.string());
  // Removed once read, so a failed comparison below leaves no file behind.
  fs::remove(out);
  const std::string committed = ReadBytes(CmavoDictPath);
  ASSERT_EQ(made.size(), committed.size());
  // Comparing inside EXPECT_TRUE keeps a failure from printing both files whole.
  EXPECT_TRUE(made == committed) << CmavoDictPath << " differs from what make-rafdata makes of the lists";
}

// The program's tables take 1500 entries and 4600 rafsi.
TEST(CmavoDictionary, FitsTheProgramsTablesAndIsSortedByKeyword) {
  const Dictionary d = Load(CmavoDictPath);
  EXPECT_GT(d.Count(), Load(GismuDictPath).Count());
  EXPECT_LE(d.Count(), DictionaryCapacity);
  RafsiIndex index;
  TurnError error;
  BuildRafsiIndex(d, index, RafsiIndexCapacity, error);
  EXPECT_FALSE(error.ErrorFlag) << error.ErrorText.str();
  EXPECT_LE(index.Count(), RafsiIndexCapacity);
  // Entries count from 1, so the first pair compared is 1 and 2. The strict comparison also rules
  // out equal neighbours.
  for (int i = 2; i <= d.Count(); ++i) EXPECT_LT(d.Entry(i - 1).Keyword, d.Entry(i).Keyword) << i;
  for (const GismuEntry& e : d.Entries) EXPECT_EQ(FindKeyword(d, e.Keyword) > 0, true) << e.Keyword.str();
}

TEST(CmavoDictionary, HoldsTheGismuDictionaryAndCmavoLinesOfTheSameColumns) {
  const Dictionary gismu = Load(GismuDictPath);
  const Dictionary d = Load(CmavoDictPath);
  std::map<std::string, const GismuEntry*> byWord;
  // The map points into d.Entries, so d must stay unchanged while it is used.
  for (const GismuEntry& e : d.Entries) byWord[e.Gismu.str()] = &e;
  for (const GismuEntry& g : gismu.Entries) {
    SCOPED_TRACE(g.Gismu.str());
    ASSERT_TRUE(byWord.contains(g.Gismu.str()));
    const GismuEntry& e = *byWord[g.Gismu.str()];
    EXPECT_EQ(e.Keyword, g.Keyword);
    for (std::size_t k = 1; k <= 5; ++k) {
      EXPECT_EQ(e.Rafsi[k], g.Rafsi[k]) << k;
      EXPECT_EQ(e.Form[k], g.Form[k]) << k;
    }
  }
  // A cmavo's rafsi stand in the slots of their shapes; it has no four- or
  // five-letter forms.
  const std::string blanks[] = {"", "   ", "   ", "", "    ", "     "};
  int cmavo = 0;
  for (const GismuEntry& e : d.Entries) {
    if (IsGismu(e)) continue;
    ++cmavo;
    SCOPED_TRACE(e.Gismu.str());
    EXPECT_FALSE(e.Gismu.empty());
    bool any = false;
    for (std::size_t k = 1; k <= 5; ++k) {
      // The blank of a slot depends on its number: three spaces in 1 and 2, nothing in 3, four and
      // five spaces in 4 and 5. SE has "sel" in slot 1 and blanks in the rest, which must carry
      // FormEmpty.
      if (e.Rafsi[k] == blanks[k]) {
        EXPECT_EQ(e.Form[k], FormEmpty) << k;
        continue;
      }
      any = true;
      const std::uint8_t form = e.Form[k];
      // For slots 4 and 5 no case holds, so any text there fails. Slot 3 takes two shapes, as in
      // "mei" and "ke'e".
      EXPECT_TRUE(k == 1   ? form == FormCVC
                  : k == 2 ? form == FormCCV
                           : k == 3 && (form == FormCVV || form == FormCVhV))
          << "slot " << k << " holds " << e.Rafsi[k].str() << " of form " << int(form);
    }
    EXPECT_TRUE(any);
  }
  // A line shaped like a gismu that the gismu dictionary lacks would raise d.Count() but not
  // cmavo, and so break this sum.
  EXPECT_EQ(cmavo, d.Count() - gismu.Count());

  const struct {
    const char* cmavo;
    const char* keyword;
    const char* slots[3];
  } known[] = {
      {"SE", "2ND CONVERSION", {"sel", "   ", ""}},
      {"JE", "TANRU AND", {"jev", "jve", ""}},
      {"KE'E", "END GROUPING", {"kep", "   ", "ke'e"}},
      {"MEI", "CARDINAL SELBRI", {"mem", "   ", "mei"}},
      {"BI", "8", {"biv", "   ", ""}},
  };
  for (const auto& k : known) {
    SCOPED_TRACE(k.cmavo);
    ASSERT_TRUE(byWord.contains(k.cmavo));
    const GismuEntry& e = *byWord[k.cmavo];
    EXPECT_EQ(e.Keyword.str(), k.keyword);
    for (std::size_t s = 1; s <= 3; ++s) EXPECT_EQ(e.Rafsi[s].str(), k.slots[s - 1]) << s;
  }
}

// Each rafsi of a cmavo in the rafsi list is in that cmavo's line.
TEST(CmavoDictionary, GivesEveryCmavoTheRafsiOfTheRafsiList) {
  if (!fs::exists(ListDir + "rafsi.txt"))
    GTEST_SKIP() << "the rafsi list is missing (Debian package lojban-common)";
  const Dictionary d = Load(CmavoDictPath);
  std::map<std::string, std::set<std::string>> rafsiOf;
  for (const GismuEntry& e : d.Entries) {
    for (const Text5& r : e.Rafsi) {
      // Blank slots trim to nothing and are dropped; the words are put in capitals to match the
      // keys made from the list below.
      if (!TrimRight(r).empty()) rafsiOf[ToUpper(e.Gismu).str()].insert(TrimRight(r).str());
    }
  }
  std::ifstream in(ListDir + "rafsi.txt");
  std::string rafsi;
  std::string word;
  std::string gloss;
  int cmavoRafsi = 0;
  std::set<std::string> cmavo;
  // Reading the rest of the line as the gloss leaves the next round at the start of a new line.
  while (in >> rafsi >> word && std::getline(in, gloss)) {
    if (word.size() == 5 && word.find('\'') == std::string::npos) continue;  // a gismu's
    SCOPED_TRACE(rafsi + " " + word);
    const std::string upper = ToUpper(word).str();
    // Must stop the test here, as the lookup with [] below would quietly add an empty set for a
    // missing word.
    ASSERT_TRUE(rafsiOf.contains(upper));
    EXPECT_TRUE(rafsiOf[upper].contains(rafsi));
    ++cmavoRafsi;
    cmavo.insert(upper);
  }
  // Guards against a list that yields next to nothing, with which the loop would pass unchecked.
  EXPECT_GT(cmavoRafsi, 100);
  int cmavoLines = 0;
  for (const GismuEntry& e : d.Entries) cmavoLines += IsGismu(e) ? 0 : 1;
  // The loop shows that each cmavo of the list has a line; equal counts show that no other cmavo
  // line exists.
  EXPECT_EQ(cmavoLines, static_cast<int>(cmavo.size()));
}

// A lujvo made with a rafsi that two entries share would be read back as
// whichever entry the lookup meets, which need not be the one it was made
// of; a keyword that two entries share would leave one of them unreachable.
TEST(GeneratedDictionaries, GiveEachRafsiAndKeywordToOneEntry) {
  for (const std::string& path : {GismuDictPath, CmavoDictPath}) {
    SCOPED_TRACE(path);
    const Dictionary d = Load(path);
    ASSERT_GT(d.Count(), 0);
    std::map<std::string, std::string> owner;
    std::set<std::string> keywords;
    for (const GismuEntry& e : d.Entries) {
      EXPECT_TRUE(keywords.insert(e.Keyword.str()).second) << "keyword " << e.Keyword.str();
      for (const Text5& r : e.Rafsi) {
        const std::string rafsi = TrimRight(r).str();
        // Blank slots occur in many entries and would collide as one empty rafsi.
        if (rafsi.empty()) continue;
        // When the rafsi is already there, emplace changes nothing and returns the earlier owner,
        // so the message can name both words. A rafsi repeated within one entry fails too.
        const auto [at, isNew] = owner.emplace(rafsi, e.Gismu.str());
        EXPECT_TRUE(isNew) << "rafsi " << rafsi << " of " << e.Gismu.str() << " and " << at->second;
      }
    }
    // Shows that the map was really filled, four-letter forms included.
    EXPECT_EQ(owner.at("brod"), "BRODA");
  }
}

}  // namespace
}  // namespace kv
