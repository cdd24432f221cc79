// The committed dictionary of the gismu alone, data/gismu/RAFDATA.ENG: that
// it is what the converter makes of the gismu list, and that the program
// reads it as intended.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "platform/text_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// KV_DATA_DIR must be a string literal supplied by the build, because it is joined to the rest of
// the path by placing the two literals side by side.
const std::string RafdataPath = KV_DATA_DIR "/gismu/RAFDATA.ENG";
const std::string GismuListPath = "/usr/share/lojban/gismu.txt";

// Binary mode keeps CR LF pairs and control bytes as they are on disk, which the byte comparison
// and the line check depend on. A file that cannot be opened gives an empty string and no error,
// so callers must check for that themselves.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Strips blanks only, at both ends: "ba " gives "ba", and "SOAK UP" keeps its inner blank. A text
// of nothing but blanks has to return early, since there is no first letter to count from.
std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Reports a failed load with ADD_FAILURE, since the ASSERT macros cannot be used in a function
// that returns a value. The caller still gets the dictionary, however little it holds.
Dictionary LoadCommitted() {
  DiskTextFile file;
  Dictionary dictionary;
  if (const auto error = LoadDictionary(dictionary, DictionaryCapacity, file, RafdataPath)) {
    ADD_FAILURE() << "loading " << RafdataPath << " failed: " << *error;
  }
  return dictionary;
}

// A missing gismu list skips the test, because it comes from a system package; a missing converter
// fails it, because that is a target of this build.
TEST(RafdataFile, IsReproducedByteForByteFromTheGismuList) {
  if (!fs::exists(GismuListPath)) {
    GTEST_SKIP() << GismuListPath << " is missing (Debian package lojban-common); cannot regenerate";
  }
  const std::string converter = KV_BINARY_DIR "/make-rafdata";
  ASSERT_TRUE(fs::exists(converter)) << converter << " is not built (target make-rafdata)";
  // The process id in the name keeps test processes running at the same time from writing to each
  // other's output.
  const fs::path out = fs::temp_directory_path() / ("kv_rafdata_" + std::to_string(::getpid()) + ".eng");
  // The single quotes keep paths with blanks whole when the shell splits the command.
  const std::string command =
      "'" + converter + "' '" + GismuListPath + "' '" + out.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string made = ReadBytes(out.string());
  fs::remove(out);
  const std::string committed = ReadBytes(RafdataPath);
  // The sizes go first so that a difference in length is reported with both numbers. The contents
  // are then compared inside EXPECT_TRUE, which on a mismatch prints the message below and not two
  // whole files.
  ASSERT_EQ(made.size(), committed.size());
  EXPECT_TRUE(made == committed) << "data/gismu/RAFDATA.ENG differs from what make-rafdata makes of "
                                 << GismuListPath;
}

TEST(RafdataFile, Holds1342LinesWithCrLfEnds) {
  const std::string bytes = ReadBytes(RafdataPath);
  ASSERT_FALSE(bytes.empty());
  // 0x1A is the end-of-file mark of DOS text files; the dictionary must do without one.
  EXPECT_EQ(bytes.find('\x1a'), std::string::npos);
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // This has to stop the test: with end at npos, end + 2 would wrap round to 1 and the loop
    // would start again near the top of the file.
    ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " has no CR LF";
    const std::string line = bytes.substr(start, end - start);
    // The search above looks for the pair, so a lone CR or LF would still be inside the line and
    // shows up here.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << lines + 1;
    EXPECT_LE(line.size(), 50u) << "line " << lines + 1;
    ++lines;
    start = end + 2;
  }
  EXPECT_EQ(lines, 1342u);
}

TEST(RafdataFile, LoadsSortedByStoredKeywordWithConsistentSlots) {
  const Dictionary d = LoadCommitted();
  ASSERT_EQ(d.Count(), 1342);
  // Entries are numbered from 1, so the comparison with the one before starts at 2. Equal keywords
  // may stand side by side.
  for (int i = 1; i <= d.Count(); ++i) {
    const GismuEntry& e = d.Entry(i);
    SCOPED_TRACE(std::to_string(i) + " " + e.Gismu.str());
    if (i > 1) {
      EXPECT_LE(d.Entry(i - 1).Keyword, e.Keyword);
    }
    EXPECT_FALSE(e.Keyword.empty());
    ASSERT_EQ(e.Gismu.size(), 5u);
    // Slots 4 and 5 are the gismu's own forms, in the file's small letters.
    const std::string lower = Text5(e.Rafsi[5]).str();
    EXPECT_EQ(ToUpper(lower).str(), e.Gismu.str());
    // Slot 4 holds the first four letters, unless an earlier gismu of the
    // list begins with them too (broda keeps brod; brode ... brodu have none).
    const bool sharesItsStart = lower.starts_with("brod") && lower != "broda";
    EXPECT_EQ(e.Rafsi[4].str(), sharesItsStart ? "    " : lower.substr(0, 4));
    // The second letter settles the shape. BACRU has a vowel there, so slots 4 and 5 are CVCC and
    // CVCCV; BRODA has a consonant, so they are CCVC and CCVCV.
    const bool ccv =
        lower[1] != 'a' && lower[1] != 'e' && lower[1] != 'i' && lower[1] != 'o' && lower[1] != 'u';
    EXPECT_EQ(e.Form[4], sharesItsStart ? FormEmpty : ccv ? FormCCVC : FormCVCC);
    EXPECT_EQ(e.Form[5], ccv ? FormCCVCV : FormCVCCV);
    // Slots 1 to 3: blank with code 0, or a rafsi of the slot's forms.
    const struct {
      // An unused slot is not stored alike everywhere: slots 1 and 2 hold three blanks, slot 3 an
      // empty text.
      int slot;
      std::string blank;
      std::vector<int> forms;
    } slots[] = {{1, "   ", {FormCVC}}, {2, "   ", {FormCCV}}, {3, "", {FormCVV, FormCVhV}}};
    for (const auto& s : slots) {
      const std::string text = e.Rafsi[s.slot].str();
      if (text == s.blank) {
        EXPECT_EQ(e.Form[s.slot], FormEmpty) << "slot " << s.slot;
        continue;
      }
      // In slot 3 the form code, the length and the apostrophe must agree: "ba'u" has four
      // characters and FormCVhV, while a CVV rafsi has three and no apostrophe.
      const int form = e.Form[s.slot];
      EXPECT_NE(std::find(s.forms.begin(), s.forms.end(), form), s.forms.end()) << "slot " << s.slot;
      EXPECT_EQ(text.size(), form == FormCVhV ? 4u : 3u) << "slot " << s.slot;
      EXPECT_EQ(text.find('\'') != std::string::npos, form == FormCVhV) << "slot " << s.slot;
    }
  }
}

TEST(RafdataFile, ShowsTheProgramTheGismuListsRafsiAndKeywords) {
  if (!fs::exists(GismuListPath))
    GTEST_SKIP() << GismuListPath << " is missing (Debian package lojban-common)";
  const Dictionary d = LoadCommitted();
  // The map points into d.Entries, so d must outlive it and its entries must not be moved or
  // changed in number.
  std::map<std::string, const GismuEntry*> byGismu;
  for (const GismuEntry& e : d.Entries) byGismu[e.Gismu.str()] = &e;

  std::ifstream in(GismuListPath, std::ios::binary);
  std::string line;
  std::getline(in, line);  // the header
  int checked = 0;
  while (std::getline(in, line)) {
    // Takes only lines with a five-letter gismu in columns 1 to 5, a blank in column 6 and enough
    // length for the fields cut out below. A gismu line passed over by mistake shows up in the
    // final count.
    if (line.size() < 41 || line[6] != ' ' || line.substr(1, 5).find(' ') != std::string::npos) continue;
    const std::string gismu = ToUpper(line.substr(1, 5)).str();
    SCOPED_TRACE(gismu);
    const auto found = byGismu.find(gismu);
    ASSERT_NE(found, byGismu.end());
    const GismuEntry& e = *found->second;
    // Slots 1 and 2 are trimmed on both sides because an unused one is stored as blanks. Slot 3 is
    // compared as stored, since unused there means empty.
    EXPECT_EQ(Trimmed(e.Rafsi[1].str()), Trimmed(line.substr(7, 4)));
    EXPECT_EQ(Trimmed(e.Rafsi[2].str()), Trimmed(line.substr(11, 4)));
    EXPECT_EQ(e.Rafsi[3].str(), Trimmed(line.substr(15, 4)));
    EXPECT_EQ(e.Keyword.str(), ToUpper(Trimmed(line.substr(20, 20))).str());
    ++checked;
  }
  EXPECT_EQ(checked, 1342);
  // A few lines read by eye in the list.
  const struct {
    const char* gismu;
    const char* keyword;
    const char* rafsi3;
    int form3;
  } known[] = {{"BACRU", "UTTER", "ba'u", FormCVhV},
               {"COKCU", "SOAK UP", "", FormEmpty},
               {"BAJRA", "RUN", "", FormEmpty}};
  for (const auto& k : known) {
    SCOPED_TRACE(k.gismu);
    // Needed before the lookups below: operator[] would add a null pointer for an unknown gismu,
    // and the next step would follow it.
    ASSERT_TRUE(byGismu.contains(k.gismu));
    EXPECT_EQ(byGismu[k.gismu]->Keyword.str(), k.keyword);
    EXPECT_EQ(byGismu[k.gismu]->Rafsi[3].str(), k.rafsi3);
    EXPECT_EQ(byGismu[k.gismu]->Form[3], k.form3);
  }
}

TEST(RafdataFile, FitsTheRafsiIndex) {
  const Dictionary d = LoadCommitted();
  RafsiIndex index;
  TurnError error;
  BuildRafsiIndex(d, index, RafsiIndexCapacity, error);
  EXPECT_FALSE(error.ErrorFlag) << error.ErrorText.str();
  // Slot 5 of every gismu, and each rafsi of slots 1 to 4.
  int expected = 0;
  for (const GismuEntry& e : d.Entries) {
    // Slot 5 counts without a look at its form, as every gismu has its own full form there. A
    // rafsi shared by two entries counts twice, as it does in the index.
    expected += 1;
    for (int k = 1; k <= 4; ++k) expected += e.Form[k] != FormEmpty ? 1 : 0;
  }
  EXPECT_EQ(index.Count(), expected);
}

}  // namespace
}  // namespace kv
