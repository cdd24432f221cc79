/*
 * Recognises rafsi by their letters and cuts a word into them in one pass from the left. A stretch
 * of letters is matched against patterns of consonants, vowels and apostrophes, and the cluster
 * tables then settle whether its consonant pair is allowed. The reader chooses each cut from the
 * letters just ahead and never takes one back, so it gives one reading or none.
 */
#include "morphology/rafsi_shapes.h"

#include <string_view>

namespace kv {

namespace {

bool IsDiphthong(char a, char b) {
  return (b == 'i' && (a == 'a' || a == 'e' || a == 'o')) || (a == 'a' && b == 'u');
}

// The letters' pattern of consonants (C), vowels (V) and apostrophes (h);
// any other byte makes it "?".
bool HasPattern(std::string_view letters, std::string_view pattern) {
  // Equal lengths are required first, so a match also proves that the letters indexed by
  // FormOfLetters exist.
  if (letters.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char c = letters[i];
    const bool fits = (pattern[i] == 'C' && IsLojbanConsonant(c)) ||
                      (pattern[i] == 'V' && IsLojbanVowel(c)) || (pattern[i] == 'h' && c == '\'');
    if (!fits) return false;
  }
  return true;
}

bool IsFinal(std::uint8_t form, WordEnd end) {
  if (end == WordEnd::Consonant) return form == FormCVC || form == FormCVCC || form == FormCCVC;
  return form == FormCVV || form == FormCVhV || form == FormCCV || form == FormCVCCV || form == FormCCVCV;
}

}  // namespace

bool IsLojbanConsonant(char c) {
  return c != '\0' && std::string_view("bcdfgjklmnprstvxz").find(c) != std::string_view::npos;
}

bool IsLojbanVowel(char c) {
  return c != '\0' && std::string_view("aeiou").find(c) != std::string_view::npos;
}

std::uint8_t FormOfLetters(const ClusterTables& tables, std::string_view letters) {
  // Both pair tests read letters i and i + 1 unchecked, so they stand after the HasPattern call
  // that guarantees those letters.
  const auto initial = [&](std::size_t i) {
    return InPairSet(tables.Probes.InitialPairs, letters[i], letters[i + 1]);
  };
  const auto medial = [&](std::size_t i) {
    return !InPairSet(tables.Probes.ForbiddenPairs, letters[i], letters[i + 1]);
  };
  if (HasPattern(letters, "CVC")) return FormCVC;
  if (HasPattern(letters, "CCV") && initial(0)) return FormCCV;
  if (HasPattern(letters, "CVV") && IsDiphthong(letters[1], letters[2])) return FormCVV;
  if (HasPattern(letters, "CVhV")) return FormCVhV;
  if (HasPattern(letters, "CVCC") && medial(2)) return FormCVCC;
  if (HasPattern(letters, "CCVC") && initial(0)) return FormCCVC;
  if (HasPattern(letters, "CVCCV") && medial(2)) return FormCVCCV;
  if (HasPattern(letters, "CCVCV") && initial(0)) return FormCCVCV;
  return FormEmpty;
}

std::optional<std::vector<LongWordPart>> ReadRafsiWord(const ClusterTables& tables, std::string_view word,
                                                       WordEnd end) {
  std::vector<LongWordPart> parts;
  std::size_t pos = 0;
  // Past the end this gives NUL, which is neither consonant nor vowel nor hyphen, so looking ahead
  // near the end needs no tests of length.
  const auto at = [&](std::size_t i) { return pos + i < word.size() ? word[pos + i] : '\0'; };
  while (pos < word.size()) {
    const std::string_view rest = word.substr(pos);
    if (rest.size() <= Text5::Capacity) {
      // The whole remainder is tried as a last rafsi before anything is cut off. Otherwise a final
      // "kerlo" would lose "ker" as a CVC and leave "lo", which is no rafsi.
      const std::uint8_t form = FormOfLetters(tables, rest);
      if (form != FormEmpty && IsFinal(form, end)) {
        parts.push_back(LongWordPart{Text5(rest), form, 0, '\0'});
        return parts;
      }
    }
    // A rafsi that is not the last: three letters, or four before a y.
    std::size_t length = 3;
    char hyphen = '\0';
    // The apostrophe is looked for first, since a CV'V has four letters whether or not a hyphen
    // follows. Without a y, a consonant-final rafsi is taken as three letters.
    if (IsLojbanVowel(at(1)) && at(2) == '\'') {
      length = 4;
    } else if (IsLojbanConsonant(at(2)) && at(3) == 'y') {
      hyphen = 'y';
    } else if (IsLojbanConsonant(at(3)) && at(4) == 'y') {
      length = 4;
      hyphen = 'y';
    }
    const std::string_view letters = rest.substr(0, length);
    const std::uint8_t form = FormOfLetters(tables, letters);
    if (form == FormEmpty || form == FormCVCCV || form == FormCCVCV) return std::nullopt;
    // Only the first rafsi of a lujvo can have this hyphen, and only before a consonant; elsewhere
    // the r or n is left to begin the next rafsi. In "soirsai" the r after "soi" is followed by s,
    // so it is the hyphen and reading goes on at "sai".
    if (parts.empty() && end == WordEnd::Vowel && (form == FormCVV || form == FormCVhV) &&
        (at(length) == 'r' || at(length) == 'n') && IsLojbanConsonant(at(length + 1))) {
      hyphen = at(length);
    }
    parts.push_back(LongWordPart{Text5(letters), form, 0, hyphen});
    // The hyphen is skipped with its rafsi: "latykerlo" takes "lat" and y, moves from 0 to 4 and
    // finds "kerlo" as the remainder.
    pos += length + (hyphen != '\0' ? 1 : 0);
  }
  return std::nullopt;  // the word ended on a rafsi that may not end it
}

}  // namespace kv
