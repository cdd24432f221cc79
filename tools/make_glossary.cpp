// Makes GLOSSARY.ENG from the public-domain Lojban word lists (Debian's
// lojban-common ships them in /usr/share/lojban/):
//
//   make-glossary GISMU_LIST CMAVO_LIST LUJVO_LIST OUTPUT
//
// The lists are Latin-1 text in columns (gismu, cmavo) or in fields
// separated by colons (lujvo); the glossary is UTF-8, laid out as
// lexicon/glossary.h says.  From the gismu list come its five-letter words:
// keyword, hint (its quotes taken off), definition and notes.  Its shorter
// words are cmavo and come from the cmavo list, with every other cmavo:
// selma'o, gloss, definition and notes.  Every line of the lujvo list is an
// entry (see ReadLujvo for how its fields are told apart).  Blanks around a
// field are cut.  What is written is read back by the program's own reader,
// so a file the converter makes is one the programs take.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "lexicon/glossary_wordings.h"

namespace {

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "make-glossary: " << why << '\n';
  std::exit(1);
}

// The lines of a list, without their CR LF or LF ends.
std::vector<std::string> ReadList(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(std::string("cannot read ") + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (in.bad()) Fail(std::string("error reading ") + path);
  return lines;
}

std::string Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

// Columns first..last (1-based, last past the end for the rest of the line), blanks cut.
std::string Columns(std::string_view line, std::size_t first, std::size_t last = std::string_view::npos) {
  if (line.size() < first) return {};
  return Trimmed(line.substr(first - 1, last == std::string_view::npos ? last : last - first + 1));
}

struct Entry {
  std::string word;
  char kind;
  std::vector<std::string> fields;  // those after the kind, still Latin-1
  std::string origin;               // where it came from, for messages
};

// The field as the glossary holds it: UTF-8, and nothing that would break its lines.
std::string GlossaryText(const std::string& latin1, const std::string& origin) {
  std::string text;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      Fail(origin + ": a control character (code " + std::to_string(byte) + ") cannot go into the glossary");
    }
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | byte >> 6);
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

std::string Origin(const char* path, std::size_t index) {
  return std::string(path) + ":" + std::to_string(index + 1);
}

// The gismu, and the words the list gives that are not (cmavo with rafsi).
void ReadGismu(const char* path, std::vector<Entry>& entries, std::vector<std::string>& cmavoSeen) {
  const std::vector<std::string> lines = ReadList(path);
  for (std::size_t i = 1; i < lines.size(); ++i) {  // line 1 is the list's header
    const std::string& line = lines[i];
    const std::string word = Columns(line, 2, 7);
    if (word.empty()) continue;
    if (word.size() != 5) {
      cmavoSeen.push_back(word);
      continue;
    }
    std::string hint = Columns(line, 41, 62);
    if (hint.size() >= 2 && hint.front() == '\'' && hint.back() == '\'')
      hint = hint.substr(1, hint.size() - 2);
    entries.push_back({word,
                       kv::GlossaryGismu,
                       {Columns(line, 21, 40), hint, Columns(line, 63, 159), Columns(line, 169)},
                       Origin(path, i)});
  }
}

void UseOwnWordings(std::vector<Entry>& entries) {
  for (Entry& e : entries) {
    if (e.kind != kv::GlossaryGismu) continue;
    for (const kv::GlossaryWording& w : kv::GlossaryWordings) {
      if (w.gismu == e.word && w.field < e.fields.size()) e.fields[w.field] = std::string(w.text);
    }
  }
}

void ReadCmavo(const char* path, std::vector<Entry>& entries) {
  const std::vector<std::string> lines = ReadList(path);
  for (std::size_t i = 1; i < lines.size(); ++i) {  // line 1 is the list's header
    const std::string& line = lines[i];
    std::string word = Columns(line, 1, 11);
    if (word.empty()) continue;
    // The pause before a cmavo that begins with a vowel is no part of the word.
    if (word.front() == '.') word.erase(0, 1);
    entries.push_back(
        {word,
         kv::GlossaryCmavo,
         {Columns(line, 12, 20), Columns(line, 21, 62), Columns(line, 63, 168), Columns(line, 169)},
         Origin(path, i)});
  }
}

// The fields of a lujvo line between its colons.  A colon inside brackets
// or parentheses belongs to the text: "(French:) vitrine".
std::vector<std::string> ColonFields(const std::string& line) {
  std::vector<std::string> fields(1);
  int depth = 0;
  for (const char c : line) {
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ':' && depth == 0) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Most lines are WORD:TANRU:DEFINITION:PLACES, the tanru in gismu joined
// by "+"; some give the tanru in keywords instead, as WORD#TANRU:DEFINITION:PLACES.
// Lines with fewer or more fields are read so that nothing is lost: the
// places are the last field if it holds a "$" (the mark of a place), and
// every other field after the tanru that is not empty belongs to the
// definition, joined by ": ".
void ReadLujvo(const char* path, std::vector<Entry>& entries) {
  const std::vector<std::string> lines = ReadList(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trimmed(lines[i]).empty()) continue;
    std::vector<std::string> fields = ColonFields(lines[i]);
    std::string head = fields.front();
    fields.erase(fields.begin());
    std::string tanru;
    if (const auto hash = head.find('#'); hash != std::string::npos) {
      tanru = head.substr(hash + 1);
      head.erase(hash);
    } else if (!fields.empty()) {
      tanru = fields.front();
      fields.erase(fields.begin());
    }
    std::string places;
    if (!fields.empty() && fields.back().find('$') != std::string::npos) {
      places = Trimmed(fields.back());
      fields.pop_back();
    }
    std::string definition;
    for (const std::string& field : fields) {
      const std::string text = Trimmed(field);
      if (text.empty()) continue;
      if (!definition.empty()) definition += ": ";
      definition += text;
    }
    const std::string word = Trimmed(head);
    if (word.empty()) Fail(Origin(path, i) + ": no word before the first colon");
    entries.push_back({word, kv::GlossaryLujvo, {Trimmed(tanru), definition, places}, Origin(path, i)});
  }
}

std::string LineOf(const Entry& e) {
  std::string line = GlossaryText(e.word, e.origin) + '\t' + e.kind;
  for (const std::string& field : e.fields) line += '\t' + GlossaryText(field, e.origin);
  return line + '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make-glossary GISMU_LIST CMAVO_LIST LUJVO_LIST OUTPUT\n";
    return 2;
  }
  std::vector<Entry> entries;
  std::vector<std::string> cmavoOfGismuList;
  ReadGismu(argv[1], entries, cmavoOfGismuList);
  UseOwnWordings(entries);
  const std::size_t gismuCount = entries.size();
  ReadCmavo(argv[2], entries);
  const std::size_t cmavoCount = entries.size() - gismuCount;
  ReadLujvo(argv[3], entries);

  // The gismu list's cmavo are reached through the cmavo list's entries.
  std::set<std::string> cmavo;
  for (const Entry& e : entries) {
    if (e.kind == kv::GlossaryCmavo) cmavo.insert(e.word);
  }
  for (const std::string& word : cmavoOfGismuList) {
    if (!cmavo.contains(word))
      Fail(std::string(argv[1]) + ": " + word + " is neither a gismu nor in " + argv[2]);
  }

  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.word != b.word ? a.word < b.word : a.kind < b.kind;
  });
  std::string bytes = std::string(kv::GlossaryHeader) + '\n';
  for (const Entry& e : entries) bytes += LineOf(e);

  const char* outPath = argv[4];
  if (const kv::GlossaryReading reading = kv::ReadGlossary(bytes, outPath); !reading.glossary) {
    Fail("the glossary made would be refused: " + reading.error);
  }
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  if (!file) Fail(std::string("cannot write ") + outPath);
  std::cerr << "make-glossary: " << gismuCount << " gismu, " << cmavoCount << " cmavo and "
            << entries.size() - gismuCount - cmavoCount << " lujvo written to " << outPath << '\n';
  return 0;
}
