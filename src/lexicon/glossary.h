// What the public word lists say the words mean: each gismu's and cmavo's
// definition, each listed lujvo's tanru, definition and places.  Kept apart
// from the dictionary and read only by a command that shows meanings.
//
// The file (GLOSSARY.ENG) is UTF-8 text with LF line ends.  Its first line is
// GlossaryHeader; every other line is one entry, its fields separated by TAB:
//   WORD  g  KEYWORD  HINT   DEFINITION  NOTES    a gismu
//   WORD  c  SELMAHO  GLOSS  DEFINITION  NOTES    a cmavo
//   WORD  l  TANRU    DEFINITION  PLACES          a lujvo
// No field holds a TAB or a control character; any but WORD may be empty.
// WORD is in small letters without the pause dot before a vowel (".a" is "a")
// and may hold blanks ("ca ma").  The lines are sorted by the bytes of WORD,
// then of the kind letter (c before g before l); entries of one word and kind
// keep the order of the lists.  So a lookup halves its way through the file
// as it lies in memory, with no index to build first.
//
// A word is one gismu or one cmavo at most; a lujvo may be listed more than
// once (with another definition).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

inline constexpr std::string_view GlossaryHeader = "#korvantelix glossary 1";
inline constexpr char GlossaryGismu = 'g';
inline constexpr char GlossaryCmavo = 'c';
inline constexpr char GlossaryLujvo = 'l';

// Larger than any glossary the lists make by far; anything bigger is no glossary.
inline constexpr std::size_t MaxGlossaryBytes = std::size_t{8} << 20;

// A gismu or a cmavo.
struct WordGloss {
  std::string Word;
  bool IsCmavo = false;
  std::string Keyword;     // the gismu's keyword, the cmavo's gloss
  std::string Hint;        // a gismu's second keyword, often empty
  std::string Selmaho;     // a cmavo's grammatical class, e.g. "SE"
  std::string Definition;  // states the places as x1, x2 ...
  std::string Notes;
};

struct LujvoGloss {
  std::string Word;
  // As the list gives it: the gismu joined by "+" ("gerku+zdani"), or for
  // some lujvo their English keywords ("dog+nest").
  std::string Tanru;
  std::string Definition;
  std::string Places;  // "$zdani1 $zdani2 $=gerku1": the places of the parts each stands for
};

struct GlossaryReading;

// A checked glossary held whole in memory.  Lookups take a word as a person
// types it: capitals and one pause dot before it do not matter.
class Glossary {
 public:
  [[nodiscard]] std::optional<WordGloss> FindWord(std::string_view word) const;
  // Every listing of the lujvo, in the order of the list; empty when unlisted.
  [[nodiscard]] std::vector<LujvoGloss> FindLujvo(std::string_view word) const;
  [[nodiscard]] bool ListsLujvo(std::string_view word) const;
  // Every listed lujvo, once each, in the order of the file; the views point
  // into the glossary.
  [[nodiscard]] std::vector<std::string_view> ListedLujvo() const;

 private:
  friend GlossaryReading ReadGlossary(std::string bytes, std::string_view name);
  Glossary(std::string bytes, std::size_t firstEntry) : bytes_(std::move(bytes)), firstEntry_(firstEntry) {}

  // The start of the first entry line whose word is not less than key.
  [[nodiscard]] std::size_t FirstNotBefore(std::string_view key) const;
  // The first line of word with this kind letter, or npos.
  [[nodiscard]] std::size_t Find(std::string_view word, char kind) const;

  std::string bytes_;
  std::size_t firstEntry_;
};

struct GlossaryReading {
  std::optional<Glossary> glossary;
  std::string error;  // why there is none: "NAME:LINE: what is wrong"
};

// The glossary in these bytes, every line checked; name heads the messages.
[[nodiscard]] GlossaryReading ReadGlossary(std::string bytes, std::string_view name);

// The glossary in this file.
[[nodiscard]] GlossaryReading ReadGlossaryFile(const std::string& path);

}  // namespace kv
