// Makes RAFDATA.ENG from the public-domain Lojban word lists (Debian's
// lojban-common ships them in /usr/share/lojban/).
//
//   make-rafdata GISMU_LIST OUTPUT
//   make-rafdata GISMU_LIST CMAVO_LIST RAFSI_LIST OUTPUT
//
// Every five-letter gismu of the list becomes one line: its CVC, CCV and
// CVV/CV'V rafsi, its first four letters and the gismu itself, each with the
// code of its shape, and its keyword.  Given the cmavo and rafsi lists too,
// every cmavo that the rafsi list gives rafsi to becomes a line of the same
// columns: the cmavo where a gismu stands, its rafsi in the slots of their
// shapes, and its gloss from the cmavo list as its keyword.  The lines are
// sorted by the keyword as the program stores it (capitals, no trailing
// blanks), equal keywords keeping the order of the lists, and end with CR LF.
//
// A lujvo must read back as the words it was made of, so no rafsi may belong
// to two lines: a four-letter form that several gismu begin with (brod of
// broda ... brodu) stays with the first of them only, and a keyword or short
// rafsi met twice stops the conversion.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "base/text_utils.h"

namespace {

bool IsConsonant(char c) { return std::string_view("bcdfgjklmnprstvxz").find(c) != std::string_view::npos; }

// The letters of a word as C, V and ' (anything else as ?).
std::string Shape(std::string_view word) {
  std::string shape;
  for (char c : word) shape += kv::IsVowel(c) ? 'V' : IsConsonant(c) ? 'C' : c == '\'' ? '\'' : '?';
  return shape;
}

// The form code of a rafsi from its shape; 0 for an empty or unknown one.
int FormCodeOf(std::string_view rafsi) {
  static constexpr std::string_view Shapes[] = {"CVC",  "CCV",  "CVV",   "CV'V",
                                                "CVCC", "CCVC", "CVCCV", "CCVCV"};
  const std::string shape = Shape(rafsi);
  for (int i = 0; i < 8; ++i) {
    if (shape == Shapes[i]) return i + 1;
  }
  return 0;
}

// Columns first..last (1-based) of a line, blanks cut at both ends.
std::string Columns(const std::string& line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  std::string text = line.substr(first - 1, last - first + 1);
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// One line of the output before it is written: the word of its columns 1-5,
// the five rafsi slots and the keyword.
struct Entry {
  std::string word;
  std::array<std::string, 5> rafsi;
  std::string keyword;
  kv::Text20 storedKeyword;  // what the program's loader will make of it
  std::string origin;        // where it came from, for messages
};

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "make-rafdata: " << why << '\n';
  std::exit(1);
}

std::ifstream OpenList(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(std::string("cannot read ") + path);
  return in;
}

bool ReadLine(std::ifstream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void ReadGismu(const char* path, std::vector<Entry>& entries) {
  std::ifstream in = OpenList(path);
  std::string line;
  std::size_t lineNo = 0;
  std::set<std::string> fourLetterForms;
  while (ReadLine(in, line)) {
    ++lineNo;
    if (lineNo == 1) continue;  // the list's header
    // A gismu stands in columns 2-6 with a blank after it; shorter words are cmavo.
    if (line.size() < 7 || line[6] != ' ') continue;
    Entry e;
    e.word = line.substr(1, 5);
    const std::string shape = Shape(e.word);
    if (shape != "CVCCV" && shape != "CCVCV") continue;
    e.origin = std::string(path) + ":" + std::to_string(lineNo);
    e.rafsi[0] = Columns(line, 8, 11);
    e.rafsi[1] = Columns(line, 12, 15);
    e.rafsi[2] = Columns(line, 16, 19);
    if (fourLetterForms.insert(e.word.substr(0, 4)).second) e.rafsi[3] = e.word.substr(0, 4);
    e.rafsi[4] = e.word;
    // Blanks inside a keyword ("soak up") belong to it; those around it do not.
    e.keyword = Columns(line, 21, 40);
    if (e.keyword.empty()) std::cerr << "make-rafdata: " << e.origin << ": " << e.word << " has no keyword\n";
    entries.push_back(std::move(e));
  }
  if (in.bad()) Fail(std::string("error reading ") + path);
}

// The cmavo list's gloss of each cmavo (columns 2-11 and 21-62).
std::map<std::string, std::string> ReadCmavoGlosses(const char* path) {
  std::ifstream in = OpenList(path);
  std::map<std::string, std::string> glosses;
  std::string line;
  std::size_t lineNo = 0;
  while (ReadLine(in, line)) {
    if (++lineNo == 1) continue;  // the list's header
    const std::string cmavo = Columns(line, 2, 11);
    if (!cmavo.empty()) glosses.emplace(cmavo, Columns(line, 21, 62));
  }
  if (in.bad()) Fail(std::string("error reading ") + path);
  return glosses;
}

// The slot of a cmavo's rafsi by its shape, as the gismu lines have them.
int SlotOfForm(int code) {
  switch (code) {
    case 1: return 0;  // CVC
    case 2: return 1;  // CCV
    case 3:
    case 4: return 2;  // CVV, CV'V
    default: return -1;
  }
}

// Every rafsi list line "RAFSI WORD GLOSS" whose word is no gismu gives that
// cmavo a rafsi; the cmavo become entries in the order they first appear.
void ReadCmavo(const char* cmavoPath, const char* rafsiPath, std::vector<Entry>& entries) {
  std::set<std::string> gismu;
  for (const Entry& e : entries) gismu.insert(e.word);
  const std::map<std::string, std::string> glosses = ReadCmavoGlosses(cmavoPath);

  std::ifstream in = OpenList(rafsiPath);
  std::map<std::string, std::size_t> entryOfCmavo;
  std::string line;
  std::size_t lineNo = 0;
  while (ReadLine(in, line)) {
    ++lineNo;
    std::istringstream fields(line);
    std::string rafsi;
    std::string word;
    if (!(fields >> rafsi >> word) || gismu.contains(word)) continue;
    const std::string where = std::string(rafsiPath) + ":" + std::to_string(lineNo);
    const auto gloss = glosses.find(word);
    if (gloss == glosses.end()) Fail(where + ": " + word + " is neither a gismu nor in the cmavo list");
    if (word.size() > 5) Fail(where + ": cmavo " + word + " is longer than 5 letters");
    auto [at, isNew] = entryOfCmavo.emplace(word, entries.size());
    if (isNew) {
      Entry e;
      e.word = word;
      e.keyword = gloss->second;
      e.origin = where;
      if (e.keyword.empty()) Fail(where + ": cmavo " + word + " has no gloss");
      if (e.keyword.size() > 20) Fail(where + ": the gloss of " + word + " is longer than 20 letters");
      entries.push_back(std::move(e));
    }
    const int slot = SlotOfForm(FormCodeOf(rafsi));
    if (slot < 0) Fail(where + ": rafsi \"" + rafsi + "\" has no shape a cmavo's rafsi can have");
    std::string& place = entries[at->second].rafsi[static_cast<std::size_t>(slot)];
    if (!place.empty()) Fail(where + ": " + word + " has two rafsi of the shape of " + rafsi);
    place = rafsi;
  }
  if (in.bad()) Fail(std::string("error reading ") + rafsiPath);
}

// One slot: the rafsi padded to its column width, then its form code.
void AppendSlot(std::string& line, const std::string& rafsi, std::size_t width, const std::string& origin) {
  if (rafsi.size() > width) Fail(origin + ": rafsi \"" + rafsi + "\" is too long");
  const int code = FormCodeOf(rafsi);
  if (!rafsi.empty() && code == 0) Fail(origin + ": rafsi \"" + rafsi + "\" has no known shape");
  line += rafsi;
  line.append(width - rafsi.size(), ' ');
  line += rafsi.empty() ? ' ' : static_cast<char>('0' + code);
}

std::string LineOf(const Entry& e) {
  std::string line = e.word;
  line.append(6 - e.word.size(), ' ');
  AppendSlot(line, e.rafsi[0], 3, e.origin);
  AppendSlot(line, e.rafsi[1], 3, e.origin);
  AppendSlot(line, e.rafsi[2], 4, e.origin);
  AppendSlot(line, e.rafsi[3], 4, e.origin);
  AppendSlot(line, e.rafsi[4], 5, e.origin);
  return line + e.keyword;  // columns 31-50
}

// The keyword lookup finds only one entry of a keyword and the rafsi lookup
// only one of a rafsi; a second would be unreachable or misread.
void CheckUnique(const std::vector<Entry>& entries) {
  std::map<std::string, std::string> rafsiOwner;
  std::map<std::string, std::string> keywordOwner;
  for (const Entry& e : entries) {
    for (const std::string& rafsi : e.rafsi) {
      if (rafsi.empty()) continue;
      const auto [at, isNew] = rafsiOwner.emplace(rafsi, e.word);
      if (!isNew)
        Fail(e.origin + ": rafsi \"" + rafsi + "\" of " + e.word + " belongs to " + at->second + " too");
    }
    if (e.keyword.empty()) continue;
    const auto [at, isNew] = keywordOwner.emplace(e.storedKeyword.str(), e.word);
    if (!isNew)
      Fail(e.origin + ": keyword \"" + e.keyword + "\" of " + e.word + " is " + at->second + "'s too");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: make-rafdata GISMU_LIST [CMAVO_LIST RAFSI_LIST] OUTPUT\n";
    return 2;
  }
  std::vector<Entry> entries;
  ReadGismu(argv[1], entries);
  const std::size_t gismuCount = entries.size();
  if (argc == 5) ReadCmavo(argv[2], argv[3], entries);
  for (Entry& e : entries) e.storedKeyword = kv::TrimRight(kv::ToUpper(e.keyword));
  CheckUnique(entries);

  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.storedKeyword < b.storedKeyword; });

  std::ostringstream out;
  for (const Entry& e : entries) out << LineOf(e) << "\r\n";
  const char* outPath = argv[argc - 1];
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  file << out.str();
  file.close();
  if (!file) Fail(std::string("cannot write ") + outPath);
  std::cerr << "make-rafdata: " << gismuCount << " gismu";
  if (argc == 5) std::cerr << " and " << entries.size() - gismuCount << " cmavo";
  std::cerr << " written to " << outPath << '\n';
  return 0;
}
