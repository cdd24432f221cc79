// Makes RAFDATA.ENG from the gismu list of the public-domain Lojban word
// lists (Debian's lojban-common ships it as /usr/share/lojban/gismu.txt).
//
//   make-rafdata GISMU_LIST OUTPUT
//
// Every five-letter gismu of the list becomes one line: its CVC, CCV and
// CVV/CV'V rafsi, its first four letters and the gismu itself, each with the
// code of its shape, and its keyword; the lines are sorted by the keyword as
// the program stores it (capitals, no trailing blanks), equal keywords
// keeping the order of the list, and end with CR LF.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "base/text_utils.h"

namespace {

bool IsVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }
bool IsConsonant(char c) { return std::string_view("bcdfgjklmnprstvxz").find(c) != std::string_view::npos; }

// The letters of a word as C, V and ' (anything else as ?).
std::string Shape(std::string_view word) {
  std::string shape;
  for (char c : word) shape += IsVowel(c) ? 'V' : IsConsonant(c) ? 'C' : c == '\'' ? '\'' : '?';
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

struct Gismu {
  std::string word;
  std::string rafsi[5];
  std::string keyword;
  kv::Text20 storedKeyword;  // what the program's loader will make of it
  std::string line;
};

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "make-rafdata: " << why << '\n';
  std::exit(1);
}

// One slot: the rafsi padded to its column width, then its form code.
void AppendSlot(std::string& line, const std::string& rafsi, std::size_t width, std::size_t lineNo) {
  if (rafsi.size() > width) Fail("line " + std::to_string(lineNo) + ": rafsi \"" + rafsi + "\" is too long");
  const int code = FormCodeOf(rafsi);
  if (!rafsi.empty() && code == 0)
    Fail("line " + std::to_string(lineNo) + ": rafsi \"" + rafsi + "\" has no known shape");
  line += rafsi;
  line.append(width - rafsi.size(), ' ');
  line += rafsi.empty() ? ' ' : static_cast<char>('0' + code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-rafdata GISMU_LIST OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) Fail(std::string("cannot read ") + argv[1]);

  std::vector<Gismu> list;
  std::string line;
  std::size_t lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1) continue;  // the list's header
    // A gismu stands in columns 2-6 with a blank after it; shorter words are cmavo.
    if (line.size() < 7 || line[6] != ' ') continue;
    Gismu g;
    g.word = line.substr(1, 5);
    const std::string shape = Shape(g.word);
    if (shape != "CVCCV" && shape != "CCVCV") continue;
    g.rafsi[0] = Columns(line, 8, 11);
    g.rafsi[1] = Columns(line, 12, 15);
    g.rafsi[2] = Columns(line, 16, 19);
    g.rafsi[3] = g.word.substr(0, 4);
    g.rafsi[4] = g.word;
    // Blanks inside a keyword ("soak up") belong to it; those around it do not.
    g.keyword = Columns(line, 21, 40);
    if (g.keyword.empty())
      std::cerr << "make-rafdata: line " << lineNo << ": " << g.word << " has no keyword\n";
    g.storedKeyword = kv::TrimRight(kv::ToUpper(g.keyword));

    g.line = g.word + ' ';
    AppendSlot(g.line, g.rafsi[0], 3, lineNo);
    AppendSlot(g.line, g.rafsi[1], 3, lineNo);
    AppendSlot(g.line, g.rafsi[2], 4, lineNo);
    AppendSlot(g.line, g.rafsi[3], 4, lineNo);
    AppendSlot(g.line, g.rafsi[4], 5, lineNo);
    g.line += g.keyword;  // columns 31-50
    list.push_back(std::move(g));
  }
  if (in.bad()) Fail(std::string("error reading ") + argv[1]);

  std::stable_sort(list.begin(), list.end(),
                   [](const Gismu& a, const Gismu& b) { return a.storedKeyword < b.storedKeyword; });

  std::ostringstream out;
  for (const Gismu& g : list) out << g.line << "\r\n";
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out.str();
  file.close();
  if (!file) Fail(std::string("cannot write ") + argv[2]);
  std::cerr << "make-rafdata: " << list.size() << " gismu written to " << argv[2] << '\n';
  return 0;
}
