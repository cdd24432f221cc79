// A word as people type it, read into the letters the word analysis works
// on: small letters, apostrophes, and pauses only where they stand inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A character of the typed text that is no part of a lojban word.
struct TypedWordFault {
  std::size_t Offset = 0;  // of its first byte in the typed text
  std::size_t Column = 0;  // 1-based, counting characters
  std::string Character;   // the whole character, never part of one
  std::string Message;
};

struct TypedWord {
  // Lojban letters in small letters, ' for every apostrophe however typed,
  // and "." where a pause stands between letters.
  std::string Text;
  // For each byte of Text, the offset in the typed text it was read from.
  std::vector<std::size_t> From;
  bool PauseBefore = false;
  bool PauseAfter = false;
  // Offsets in Text before which a comma marked a syllable break.
  std::vector<std::size_t> SyllableBreaks;
  // Offsets in Text of the letters typed as capitals (marked stress).
  std::vector<std::size_t> Capitals;
  std::vector<TypedWordFault> Faults;

  [[nodiscard]] bool Clean() const { return Faults.empty(); }
  [[nodiscard]] bool BreakBefore(std::size_t offset) const;
};

// Reads one typed word: blanks around it are dropped; curly and modifier
// apostrophes (U+2018, U+2019, U+02BC) read as '; h (or H) reads as '
// between two vowels (y among them) and is a fault elsewhere; capitals are
// folded and remembered; full stops at either end are pauses, remembered
// and taken off, those inside are kept (a run as one); a comma between
// letters is a syllable break, remembered and taken out; any other byte is
// a fault, reported as the whole character with its place.
TypedWord NormaliseTypedWord(std::string_view typed);

}  // namespace kv
