// The small text utilities that every floor shares: blanks, capitals, vowels.
#pragma once

#include <string>
#include <string_view>

#include "base/short_string.h"

namespace kv {

// Bytes of code 32 or less: the blank, the tab, line ends, control codes.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The text (its first 255 bytes) without its trailing run of blanks.
Text255 TrimRight(std::string_view text);

// The text without its leading and trailing blanks, at any length.
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text between double quotes, as messages name a word.
std::string Quoted(std::string_view text);

// Letters a-z made capitals, everything else unchanged; keeps at most 80 bytes.
Text80 ToUpper(std::string_view text);

// One letter a-z made a capital; any other byte unchanged.
constexpr char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// One letter A-Z made small; any other byte unchanged.
constexpr char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One of a, e, i, o, u in either case; y is no vowel here.
constexpr bool IsVowel(char c) {
  switch (ToUpper(c)) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U': return true;
    default: return false;
  }
}

}  // namespace kv
