// The committed glossary: that it is what the converter makes of the public
// lists, that every entry of those lists can be looked up in it, and that a
// few entries read by eye in the lists come out as they stand there.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/glossary.h"
#include "lexicon/glossary_wordings.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// KV_DATA_DIR must expand to a quoted literal, since it is joined to the file name by the
// compiler.
const std::string GlossaryPath = KV_DATA_DIR "/GLOSSARY.ENG";
// Must stand before the three list paths: strings at namespace scope are initialized in the order
// they are written in the file.
const std::string ListDir = "/usr/share/lojban";
const std::string GismuList = ListDir + "/gismu.txt";
const std::string CmavoList = ListDir + "/cmavo.txt";
const std::string LujvoList = ListDir + "/lujvo.txt";

// The converter needs all three lists, so a single missing one makes the tests that compare with
// them skip, not fail.
bool ListsAreThere() { return fs::exists(GismuList) && fs::exists(CmavoList) && fs::exists(LujvoList); }

// Binary mode keeps line ends as they are on disk, which a comparison of bytes needs. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The lines of a list without their CR LF or LF ends.
std::vector<std::string> Lines(const std::string& path) {
  // A list that cannot be opened gives no lines; the totals checked at the end of the tests then
  // fail.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A column range (1-based, inclusive) of a line, blanks cut at both ends.
std::string Cut(const std::string& line, std::size_t first, std::size_t last) {
  // Without this, a line that ends well before the column would make substr throw.
  if (line.size() < first) return {};
  // Columns 2 to 7 become substr(1, 6). With first 1 and last npos the length comes out as npos
  // again, so the rest of the line is taken; a range running past the end is clipped.
  const std::string text = line.substr(first - 1, last - first + 1);
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// A function that returns a value cannot use ASSERT, so a failed reading is recorded with
// ADD_FAILURE and a glossary made of the header line alone is returned. The calling test is then
// marked failed but still has an object to query.
Glossary Committed() {
  GlossaryReading reading = ReadGlossaryFile(GlossaryPath);
  if (!reading.glossary) {
    ADD_FAILURE() << reading.error;
    return ReadGlossary(std::string(GlossaryHeader) + "\n", "empty").glossary.value();
  }
  return std::move(*reading.glossary);
}

TEST(GlossaryFile, IsReproducedByteForByteFromTheLists) {
  if (!ListsAreThere())
    GTEST_SKIP() << "the lists of " << ListDir << " are missing (Debian package lojban-common)";
  const std::string converter = KV_BINARY_DIR "/make-glossary";
  ASSERT_TRUE(fs::exists(converter)) << converter << " is not built (target make-glossary)";
  // The process id keeps test runs going on at the same time from writing to one output file.
  const fs::path out = fs::temp_directory_path() / ("kv_glossary_" + std::to_string(::getpid()) + ".eng");
  // The converter takes the gismu, cmavo and lujvo lists in this order, then the output file. The
  // quotes keep a path with blanks in it one argument for the shell.
  const std::string command = "'" + converter + "' '" + GismuList + "' '" + CmavoList + "' '" + LujvoList +
                              "' '" + out.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = ReadBytes(out.string());
  fs::remove(out);
  const std::string committed = ReadBytes(GlossaryPath);
  // Sizes are compared first, and the contents with EXPECT_TRUE rather than EXPECT_EQ, so that a
  // difference does not print two whole files.
  ASSERT_EQ(made.size(), committed.size());
  EXPECT_TRUE(made == committed) << "data/GLOSSARY.ENG differs from what make-glossary makes of " << ListDir;
}

TEST(GlossaryFile, ReachesEveryGismuAndCmavoOfTheLists) {
  if (!ListsAreThere())
    GTEST_SKIP() << "the lists of " << ListDir << " are missing (Debian package lojban-common)";
  const Glossary glossary = Committed();
  int gismu = 0;
  int cmavoOfGismuList = 0;
  const std::vector<std::string> gismuLines = Lines(GismuList);
  // Starts at 1 to pass over the first line of the list, as the cmavo loop below does.
  for (std::size_t i = 1; i < gismuLines.size(); ++i) {
    const std::string& line = gismuLines[i];
    const std::string word = Cut(line, 2, 7);
    if (word.empty()) continue;
    SCOPED_TRACE(word);
    const std::optional<WordGloss> found = glossary.FindWord(word);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Word, word);
    // Length tells the two kinds apart: a gismu has five letters, as gerku does, and a word of any
    // other length in this list is taken as a cmavo.
    if (word.size() != 5) {
      EXPECT_TRUE(found->IsCmavo);  // from the cmavo list, checked below
      ++cmavoOfGismuList;
      continue;
    }
    EXPECT_FALSE(found->IsCmavo);
    EXPECT_EQ(found->Keyword, Cut(line, 21, 40));
    // The list's definition, or the glossary's own wording of it.
    std::string definition = Cut(line, 63, 158);
    // Only field 2 replaces the definition compared here; wordings of other fields are passed
    // over.
    for (const GlossaryWording& w : GlossaryWordings) {
      if (w.gismu == word && w.field == 2) definition = std::string(w.text);
    }
    EXPECT_EQ(found->Definition, definition);
    EXPECT_FALSE(found->Definition.empty());
    ++gismu;
  }
  // The totals guard against a loop that passes because it read or kept too few lines.
  EXPECT_EQ(gismu, 1342);
  EXPECT_EQ(cmavoOfGismuList, 94);

  int cmavo = 0;
  const std::vector<std::string> cmavoLines = Lines(CmavoList);
  for (std::size_t i = 1; i < cmavoLines.size(); ++i) {
    const std::string& line = cmavoLines[i];
    const std::string listed = Cut(line, 1, 11);
    if (listed.empty()) continue;
    SCOPED_TRACE(listed);
    const std::optional<WordGloss> found = glossary.FindWord(listed);  // ".a" as listed
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->IsCmavo);
    // The leading dot is not part of the stored word: ".a" is found but comes back as "a", while
    // "ko'a" comes back unchanged.
    EXPECT_EQ(found->Word, listed.front() == '.' ? listed.substr(1) : listed);
    EXPECT_EQ(found->Selmaho, Cut(line, 12, 20));
    EXPECT_EQ(found->Keyword, Cut(line, 21, 62));
    EXPECT_EQ(found->Definition, Cut(line, 63, 168));
    ++cmavo;
  }
  EXPECT_EQ(cmavo, 1091);
}

// The text of a line or of an entry with its separators and blanks taken out.
std::string Letters(const std::string& text) {
  // Lets a line be compared with an entry whose fields were split differently. Both
  // "gerku+zdani:kennel, doghouse" and the two fields joined give "gerku+zdanikennel,doghouse".
  // The order of the characters is kept, so text lost or moved still shows.
  std::string kept;
  for (const char c : text) {
    if (c != ':' && c != '#' && c != ' ') kept += c;
  }
  return kept;
}

TEST(GlossaryFile, ReachesEveryLineOfTheLujvoListWithNothingLost) {
  if (!ListsAreThere())
    GTEST_SKIP() << "the lists of " << ListDir << " are missing (Debian package lojban-common)";
  const Glossary glossary = Committed();
  std::map<std::string, std::size_t> linesOfWord;
  int plainLines = 0;
  int lines = 0;
  for (const std::string& line : Lines(LujvoList)) {
    if (line.empty()) continue;
    ++lines;
    // The word ends at the first ":" or "#". With neither, find_first_of gives npos and the whole
    // line is taken as the word.
    const std::string word = Cut(line.substr(0, line.find_first_of(":#")), 1, std::string::npos);
    SCOPED_TRACE(line);
    // A word may stand on several lines, as xirno'i does; the count is compared with its listings
    // at the end.
    ++linesOfWord[word];
    const std::vector<LujvoGloss> listings = glossary.FindLujvo(word);
    ASSERT_FALSE(listings.empty()) << word;
    // One listing that holds the whole line is enough, since the word's other listings may come
    // from other lines.
    bool whole = false;
    for (const LujvoGloss& l : listings) {
      whole = whole || Letters(l.Word + l.Tanru + l.Definition + l.Places) == Letters(line);
    }
    EXPECT_TRUE(whole) << "no listing of " << word << " holds all of its line";

    // Most lines are WORD:TANRU:DEFINITION:PLACES exactly, the places marked by "$" where there are any.
    std::vector<std::string> fields(1);
    // Each colon opens a new field, even an empty one, so a line with three colons always gives
    // four fields, the last one empty when the line ends in a colon.
    for (const char c : line) {
      if (c == ':') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    // A colon inside parentheses does not separate fields, so lines with brackets or "#" are left
    // out of the exact comparison. The comparison of letters above has already covered them.
    if (fields.size() != 4 || line.find_first_of("#([") != std::string::npos) continue;
    // Text in the last field without a "$" is not plainly a list of places, so such a line is not
    // held to the four-field form.
    if (!Cut(fields[3], 1, 999).empty() && fields[3].find('$') == std::string::npos) continue;
    ++plainLines;
    bool exact = false;
    for (const LujvoGloss& l : listings) {
      exact = exact || (l.Word == fields[0] && l.Tanru == fields[1] &&
                        l.Definition == Cut(fields[2], 1, 999) && l.Places == Cut(fields[3], 1, 999));
    }
    EXPECT_TRUE(exact) << "no listing of " << word << " has the line's four fields";
  }
  EXPECT_EQ(lines, 3846);
  // Keeps the exact comparison from passing merely because the filters above let hardly any line
  // through.
  EXPECT_GT(plainLines, 2000);
  // No listing more than the list's lines of the word.
  std::size_t listings = 0;
  for (const auto& [word, count] : linesOfWord) {
    // Together with the check of each line, equal counts mean that no line was dropped and no
    // listing added.
    EXPECT_EQ(glossary.FindLujvo(word).size(), count) << word;
    listings += glossary.FindLujvo(word).size();
  }
  EXPECT_EQ(listings, 3846u);
}

// Entries read by eye in the lists.
TEST(GlossaryFile, GivesHandCheckedEntries) {
  // Needs only the committed file, so it also runs where the lists are not installed. Its expected
  // values are written out here and not cut from columns, so a wrong column range cannot hide in
  // both sides.
  const Glossary glossary = Committed();
  const struct {
    const char* typed;
    bool cmavo;
    const char* selmaho;
    const char* keyword;
    const char* hint;
    const char* definition;
    const char* notes;
  } words[] = {
      {"gerku", false, "", "dog", "", "x1 is a dog/canine/[bitch] of species/breed x2",
       "(cf. lorxu, labno, mlatu)"},
      {"zdani", false, "", "nest", "den", "x1 is a nest/house/lair/den/[home] of/for x2",
       "[home (= tercnizda), house (constructed building) (= zdadi'u)]; (cf. dinju, ginka, kumfa, se xabju)"},
      {"se", true, "SE", "2nd conversion", "", "2nd conversion; switch 1st/2nd places", ""},
      {"ko'a", true, "KOhA4", "it-1", "", "pro-sumti: he/she/it/they #1 (specified by goi)", ""},
      {".a", true, "A", "sumti or", "", "logical connective: sumti afterthought or", ""},
      {"ca ma", true, "PU*", "when?", "",
       "sumti question asking for a time/date/event; simultaneous with what?", ""},
  };
  for (const auto& w : words) {
    SCOPED_TRACE(w.typed);
    const std::optional<WordGloss> found = glossary.FindWord(w.typed);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->IsCmavo, w.cmavo);
    EXPECT_EQ(found->Selmaho, w.selmaho);
    EXPECT_EQ(found->Keyword, w.keyword);
    EXPECT_EQ(found->Hint, w.hint);
    EXPECT_EQ(found->Definition, w.definition);
    EXPECT_EQ(found->Notes, w.notes);
  }

  // Listings are compared by position, so a word with several must return them in the order given
  // here.
  const struct {
    const char* word;
    std::vector<LujvoGloss> listings;
  } lujvo[] = {
      {"gerzda", {{"gerzda", "gerku+zdani", "kennel, doghouse", "$zdani1 $zdani2 $=gerku1"}}},
      // The tanru in keywords, and a definition in two fields.
      {"gacytisna", {{"gacytisna", "gas+fill", "inflate: become inflated", "$tisna1 $tisna2 $=gapci1"}}},
      // A colon inside parentheses, and no places.
      {"ja'orca'o", {{"ja'orca'o", "jarco+canko", "shop window; (French:) vitrine", ""}}},
      {"pevyso'aseltai",
       {{"pevyso'aseltai", "[figurative:]+egg+2nd-place-of+shape", "egg-shaped", "$tarmi2 $tarmi1"}}},
      {"xirno'i",
       {{"xirno'i", "xirma+nobli", "knight, horse-riding noble", "$nobli1 $nobli2"},
        {"xirno'i", "xirma+nobli", "knight", "$nobli1 $nobli2"}}},
  };
  for (const auto& l : lujvo) {
    SCOPED_TRACE(l.word);
    const std::vector<LujvoGloss> found = glossary.FindLujvo(l.word);
    // Must stop the test on a mismatch, because the loop below indexes both vectors by the same
    // number.
    ASSERT_EQ(found.size(), l.listings.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Word, l.listings[i].Word);
      EXPECT_EQ(found[i].Tanru, l.listings[i].Tanru);
      EXPECT_EQ(found[i].Definition, l.listings[i].Definition);
      EXPECT_EQ(found[i].Places, l.listings[i].Places);
    }
    // Lujvo and single words are looked up apart: a listed lujvo must not turn up in FindWord.
    EXPECT_TRUE(glossary.ListsLujvo(l.word));
    EXPECT_FALSE(glossary.FindWord(l.word).has_value());
  }
  // selbri's parts: the cmavo se (rafsi sel) and the gismu bridi.
  EXPECT_TRUE(glossary.FindWord("bridi").has_value());
  EXPECT_EQ(glossary.FindWord("bridi")->Keyword, "predicate");
}

}  // namespace
}  // namespace kv
