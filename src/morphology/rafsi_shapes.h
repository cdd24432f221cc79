// The shapes of rafsi read off their letters, and a word read back into
// rafsi and hyphens by those shapes alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/long_tanru.h"

namespace kv {

// The seventeen small consonant letters (no h, q, w or y).
bool IsLojbanConsonant(char c);
// a e i o u: y is no vowel here, nor a capital.
bool IsLojbanVowel(char c);

// The form whose shape the letters have, or FormEmpty: a CCV, CCVC or
// CCVCV needs a permissible initial pair, a CVCC or CVCCV a pair that may
// stand inside a word, a CVV one of the diphthongs ai, ei, oi, au.
std::uint8_t FormOfLetters(const ClusterTables& tables, std::string_view letters);

enum class WordEnd : std::uint8_t {
  Vowel,      // a lujvo: the last rafsi CVV, CV'V, CCV, CVCCV or CCVCV
  Consonant,  // a name: the last rafsi CVC, CVCC or CCVC
};

// Each rafsi of the word with the hyphen after it, read from the left by
// the shapes of the letters: a y ends a CVC or four-letter rafsi, an r or n
// between a first CVV or CV'V and a consonant is a hyphen.  Nothing when the
// letters do not fall into rafsi so.  Which hyphens the rules would want is
// not judged here; Slot is 0 in every part.
std::optional<std::vector<LongWordPart>> ReadRafsiWord(const ClusterTables& tables, std::string_view word,
                                                       WordEnd end);

}  // namespace kv
