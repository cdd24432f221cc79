// Every word of the public word lists (Debian's lojban-common) judged by the
// word analysis as the list has it; where a list and the analysis part
// ways, the words are named here with the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "morphology/word_analysis.h"
#include "support/engine_records.h"

namespace kv {
namespace {

using test::Tables;

const std::string ListDir = "/usr/share/lojban/";

std::vector<std::string> Lines(const std::string& name) {
  std::ifstream in(ListDir + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Column(const std::string& line, std::size_t from, std::size_t count) {
  return from < line.size() ? Trimmed(line.substr(from, count)) : "";
}

// The gismu list: a word in columns 2-6 and its short rafsi in 8-20, the
// gismu first and then the cmavo that have rafsi.
struct GismuLine {
  std::string word;
  std::vector<std::string> rafsi;
};

std::vector<GismuLine> GismuList() {
  std::vector<GismuLine> list;
  const std::vector<std::string> lines = Lines("gismu.txt");
  for (std::size_t k = 1; k < lines.size(); ++k) {
    GismuLine entry{Column(lines[k], 1, 5), {}};
    std::string rafsi = Column(lines[k], 7, 13) + " ";
    for (std::size_t at = 0, space = 0; (space = rafsi.find(' ', at)) != std::string::npos; at = space + 1) {
      if (space > at) entry.rafsi.push_back(rafsi.substr(at, space - at));
    }
    if (!entry.word.empty()) list.push_back(entry);
  }
  return list;
}

// The rafsi of the gismu list: each short rafsi, and each gismu's four- and
// five-letter forms, to its word.
class ListedRafsi : public RafsiLookup {
 public:
  explicit ListedRafsi(const std::vector<GismuLine>& list) {
    for (const GismuLine& entry : list) {
      for (const std::string& r : entry.rafsi) words_[r] = entry.word;
      if (entry.word.size() == 5) {
        words_[entry.word] = entry.word;
        words_.emplace(entry.word.substr(0, 4), entry.word);  // brode..brodu keep broda's
      }
    }
  }
  std::string WordOfRafsi(std::string_view rafsi) const override {
    const auto found = words_.find(std::string(rafsi));
    return found == words_.end() ? std::string() : found->second;
  }

 private:
  std::map<std::string, std::string> words_;
};

bool ListsPresent() {
  return std::ifstream(ListDir + "gismu.txt").good() && std::ifstream(ListDir + "cmavo.txt").good() &&
         std::ifstream(ListDir + "lujvo.txt").good();
}

#define SKIP_WITHOUT_LISTS()                      \
  if (!ListsPresent())                            \
  GTEST_SKIP() << "the word lists of " << ListDir \
               << " are missing (Debian package lojban-common): nothing to check"

TEST(WordLists, EveryGismuIsAGismuAndEveryCmavoWithRafsiACmavo) {
  SKIP_WITHOUT_LISTS();
  int gismu = 0;
  int cmavo = 0;
  for (const GismuLine& entry : GismuList()) {
    const WordAnalysis a = AnalyseTypedWord(entry.word, Tables());
    if (entry.word.size() == 5) {
      EXPECT_EQ(a.Kind, WordKind::Gismu) << entry.word;
      ++gismu;
    } else {
      EXPECT_EQ(a.Kind, WordKind::Cmavo) << entry.word;
      ++cmavo;
    }
  }
  std::cout << "gismu.txt: " << gismu << " gismu, " << cmavo << " cmavo with rafsi\n";
  EXPECT_GT(gismu, 1300);
}

TEST(WordLists, EveryCmavoIsACmavoAndEveryCompoundACompound) {
  SKIP_WITHOUT_LISTS();
  std::map<WordKind, int> counts;
  int phrases = 0;
  const std::vector<std::string> lines = Lines("cmavo.txt");
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::string entry = Column(lines[k], 0, 11);
    // A selma'o with * marks a compound.
    const bool compound = Column(lines[k], 11, 9).find('*') != std::string::npos;
    if (entry.find(' ') == std::string::npos) {
      const WordAnalysis a = AnalyseTypedWord(entry, Tables());
      ++counts[a.Kind];
      EXPECT_EQ(a.Kind, compound ? WordKind::CmavoCompound : WordKind::Cmavo) << entry;
      EXPECT_TRUE(a.Problems.empty()) << entry;
      continue;
    }
    // Words written apart ("le go'i", "denpa bu"): each a cmavo, a
    // compound or, before bu, a gismu.
    ++phrases;
    EXPECT_TRUE(compound) << entry;
    std::string rest = entry + " ";
    for (std::size_t at = 0, space = 0; (space = rest.find(' ', at)) != std::string::npos; at = space + 1) {
      if (space == at) continue;
      const WordAnalysis a = AnalyseTypedWord(rest.substr(at, space - at), Tables());
      EXPECT_TRUE(a.Kind == WordKind::Cmavo || a.Kind == WordKind::CmavoCompound ||
                  (a.Kind == WordKind::Gismu && rest.substr(space) == " bu "))
          << entry << ": " << a.Word << " is " << WordKindName(a.Kind);
    }
  }
  std::cout << "cmavo.txt: " << counts[WordKind::Cmavo] << " cmavo, " << counts[WordKind::CmavoCompound]
            << " compounds, " << phrases << " entries of several words\n";
  EXPECT_GT(counts[WordKind::Cmavo], 500);
  EXPECT_GT(counts[WordKind::CmavoCompound], 400);
}

TEST(WordLists, EveryLujvoIsALujvoWithTheHyphensTheRulesRequire) {
  SKIP_WITHOUT_LISTS();
  const std::vector<GismuLine> gismu = GismuList();
  const ListedRafsi rafsi(gismu);
  // Old forms the list keeps: mai-cpu-kai lacks the r a first CVV rafsi
  // takes before two more (mai cpukai falls apart), and natm-y-r-gu'e has
  // an r after the y that no hyphen rule allows.
  const std::map<std::string, std::string> oldForms = {{"maicpukai", "cvv-needs-hyphen"},
                                                       {"natmyrgu'e", "y-in-brivla"}};
  int lujvo = 0;
  int phrases = 0;
  int regular = 0;
  std::vector<std::string> irregular;
  const std::vector<std::string> lines = Lines("lujvo.txt");
  for (const std::string& line : lines) {
    const std::size_t end = line.find_first_of(":#");
    const std::string word = line.substr(0, end);
    if (word.find(' ') != std::string::npos) {
      ++phrases;  // several words: not a lujvo of its own
      continue;
    }
    const WordAnalysis a = AnalyseTypedWord(word, Tables(), &rafsi);
    const auto old = oldForms.find(word);
    if (old != oldForms.end()) {
      EXPECT_EQ(a.Kind, WordKind::NotAWord) << word;
      ASSERT_FALSE(a.Problems.empty()) << word;
      EXPECT_EQ(a.Problems.front().Rule, old->second) << word;
      continue;
    }
    ++lujvo;
    ASSERT_EQ(a.Kind, WordKind::Lujvo) << word;
    EXPECT_TRUE(a.Canonical) << word << " should be " << a.CanonicalForm;
    // Regular: each rafsi is one the list assigns, and where the tanru is
    // written in lojban, to its word in its place (the list's tanru are at
    // times shortened, mistyped or prose: those are named, not failed).
    std::vector<std::string> tanru;
    if (end != std::string::npos && line[end] == ':') {
      const std::string field = line.substr(end + 1, line.find(':', end + 1) - end - 1);
      std::string part;
      for (const char c : field + "+") {
        if (c == '+') {
          tanru.push_back(Trimmed(part));
          part.clear();
        } else {
          part.push_back(c);
        }
      }
    }
    std::string why;
    for (std::size_t k = 0; k < a.Parts.size() && why.empty(); ++k) {
      // Every rafsi of the list's lujvo is one the gismu list assigns.
      EXPECT_FALSE(a.Parts[k].Word.empty()) << word << ": " << a.Parts[k].Text << " is no listed rafsi";
      if (tanru.size() == a.Parts.size() && a.Parts[k].Word != tanru[k]) {
        why = a.Parts[k].Text + " is of " + a.Parts[k].Word + ", the tanru has " + tanru[k];
      } else if (!tanru.empty() && tanru.size() != a.Parts.size()) {
        why = "the tanru has " + std::to_string(tanru.size()) + " words";
      }
    }
    if (why.empty()) {
      ++regular;
    } else {
      irregular.push_back(word + " (" + why + ")");
    }
  }
  std::cout << "lujvo.txt: " << lujvo << " lujvo, all canonical, every rafsi assigned; " << regular
            << " whose tanru names the rafsi's words, " << irregular.size() << " not; " << oldForms.size()
            << " old forms; " << phrases << " phrases of several words\n";
  for (const std::string& w : irregular) std::cout << "  tanru differs: " << w << "\n";
  EXPECT_GT(regular, 3000);
}

}  // namespace
}  // namespace kv
