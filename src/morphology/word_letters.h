// The letters of a word and the sounds they may stand beside: the classes
// every word rule is made of.
#pragma once

#include <cstddef>
#include <string_view>

#include "morphology/cluster_rules.h"

namespace kv {

// a e i o u, small letters only: y is a vowel of its own that the rules
// mostly set apart.  (base/text_utils.h's IsVowel takes capitals too, for
// the engine that reads words as typed.)
constexpr bool IsLojbanVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
constexpr bool IsVowelOrY(char c) { return IsLojbanVowel(c) || c == 'y'; }
// The seventeen consonants of the alphabet (every letter but the five
// vowels, y, h, q and w), small letters only.
constexpr bool IsLojbanConsonant(char c) {
  switch (c) {
    case 'b':
    case 'c':
    case 'd':
    case 'f':
    case 'g':
    case 'j':
    case 'k':
    case 'l':
    case 'm':
    case 'n':
    case 'p':
    case 'r':
    case 's':
    case 't':
    case 'v':
    case 'x':
    case 'z': return true;
    default: return false;
  }
}

// The 23 small letters a lojban word is written with (y among them; no h, q, w).
constexpr bool IsLojbanLetter(char c) { return IsVowelOrY(c) || IsLojbanConsonant(c); }

// ai ei oi au: the only two vowels that may share a syllable in a gismu or
// a lujvo.
constexpr bool IsDiphthong(char a, char b) {
  return (b == 'i' && (a == 'a' || a == 'e' || a == 'o')) || (a == 'a' && b == 'u');
}

// i or u before a vowel (ia ... uu): the further pairs of cmavo, fu'ivla
// and names.
constexpr bool IsGlidePair(char a, char b) { return (a == 'i' || a == 'u') && IsLojbanVowel(b); }

// Two consonants that may stand together inside a word.
bool PairPermissible(const ClusterTables& tables, char a, char b);
// Three consonants that may not stand together even though each pair may.
bool TripleForbidden(const ClusterTables& tables, char a, char b, char c);
// Two consonants that may begin a word.
bool PairInitial(const ClusterTables& tables, char a, char b);

// Whether the first five letters, y and ' not counted, hold two consonants
// side by side, as every brivla's do.
bool ClusterInFirstFive(std::string_view word);

}  // namespace kv
