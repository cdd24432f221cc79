// The gismu dictionary: one entry per line of RAFDATA.ENG, in file order,
// sorted by keyword so that the keyword lookup can halve its way through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "base/table.h"

namespace kv {

// The shapes a rafsi slot can hold, by the code stored with it.
enum RafsiForm : std::uint8_t {
  FormEmpty = 0,
  FormCVC = 1,
  FormCCV = 2,
  FormCVV = 3,
  FormCVhV = 4,  // the one form with an apostrophe
  FormCVCC = 5,
  FormCCVC = 6,
  FormCVCCV = 7,  // the gismu itself
  FormCCVCV = 8,  // the gismu itself
};

inline constexpr int RafsiSlotCount = 5;

// The order of texts of at most five bytes as one number: the bytes
// first-high, then the length.  Bytes past the end read as 0, so where the
// bytes tie the shorter text, a prefix of the other, comes first, as in the
// order of texts.  48 bits.
constexpr std::uint64_t OrderKey(const Text5& text) {
  std::uint64_t bytes = 0;
  for (const char c : text.Bytes()) bytes = bytes << 8 | static_cast<unsigned char>(c);
  const std::size_t length = text.size();
  constexpr std::uint64_t AllBytes = (std::uint64_t{1} << (8 * Text5::Capacity)) - 1;
  const std::uint64_t kept = (AllBytes << (8 * (Text5::Capacity - length))) & AllBytes;
  return (bytes & kept) << 8 | length;
}

// The text whose OrderKey this is (of at most five bytes, so the length
// byte tells which of the bytes belong to it).
constexpr Text5 TextOfOrderKey(std::uint64_t key) {
  std::array<char, Text5::Capacity> bytes{};
  for (std::size_t k = 0; k < Text5::Capacity; ++k) {
    bytes[k] = static_cast<char>((key >> (8 * (Text5::Capacity - k))) & 0xFF);
  }
  Text5 text;
  text.AssignPrefix(bytes, static_cast<std::size_t>(key & 0xFF));
  return text;
}

// A slot holds a rafsi when its text sorts above five blanks: empty and
// all-blank slots do not, nor one whose first byte other than a blank lies
// below the blank.
constexpr bool SlotHoldsRafsi(const Text5& slot) {
  for (const char c : slot.view()) {
    if (c != ' ') return static_cast<unsigned char>(c) > ' ';
  }
  return false;
}

// What a form code stands for: how the form is written and what a rafsi of
// it adds to the score of a lujvo (its weight, its vowels, an apostrophe).
struct RafsiFormInfo {
  std::uint8_t Code;
  std::string_view Name;
  std::int16_t Weight;
  std::int16_t Vowels;
  bool Apostrophe;
};

// Row k describes code k; row 0 stands for every code outside 1..8 (the
// loader keeps whatever digit its column holds), which adds nothing.
inline constexpr std::array<RafsiFormInfo, 9> RafsiForms{{
    {FormEmpty, "?", 0, 0, false},
    {FormCVC, "CVC", 5, 1, false},
    {FormCCV, "CCV", 7, 1, false},
    {FormCVV, "CVV", 8, 2, false},
    {FormCVhV, "CV'V", 6, 2, true},
    {FormCVCC, "CVCC", 2, 1, false},
    {FormCCVC, "CCVC", 4, 1, false},
    {FormCVCCV, "CVCCV", 1, 2, false},
    {FormCCVCV, "CCVCV", 3, 2, false},
}};

constexpr const RafsiFormInfo& FormInfo(std::uint8_t code) {
  return RafsiForms[code <= FormCCVCV ? code : std::uint8_t{FormEmpty}];
}

struct GismuEntry {
  Text20 Keyword;
  Text5 Gismu;
  Table1<Text5, RafsiSlotCount> Rafsi;
  Table1<std::uint8_t, RafsiSlotCount> Form{};
};

inline constexpr std::int16_t DictionaryCapacity = 1500;

struct Dictionary {
  std::vector<GismuEntry> Entries;  // entry i (from 1) is Entries[i - 1]

  [[nodiscard]] std::int16_t Count() const { return static_cast<std::int16_t>(Entries.size()); }
  [[nodiscard]] const GismuEntry& Entry(int i) const { return Entries.at(static_cast<std::size_t>(i - 1)); }
};

}  // namespace kv
