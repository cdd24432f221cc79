// The tanru being worked on: up to six components, each one gismu with its
// keyword and rafsi slots, plus the lujvo last assembled from them.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "base/table.h"
#include "lexicon/dictionary.h"

namespace kv {

inline constexpr std::int16_t MaxTanruComponents = 6;

struct TanruComponent {
  // The fields of a GismuEntry, in its order, so an entry copies across.
  Text20 Keyword;
  Text5 Gismu;
  Table1<Text5, RafsiSlotCount> Rafsi;
  Table1<std::uint8_t, RafsiSlotCount> Form{};
  // Construction state: the slot this component contributes (0 in the first
  // component: no choice made yet) and the hyphen written after it.
  std::uint8_t ChosenSlot = 0;
  Text1 Hyphen;
};

struct TanruRecord {
  std::int16_t Count = 0;
  Table1<TanruComponent, MaxTanruComponents> Components;
  Text30 Lujvo;
  std::int16_t Score = 0;
};

inline constexpr std::int16_t MaxCandidates = 32;

// What a lujvo is made of: the slot (1 to 5) each component gave it and the
// hyphen (y, r or n) written after each but the last, whose Hyphen is the
// record's own and never written by the forming.  Five bits a component in
// one number, so that the list moves it as cheaply as a score.
class LujvoMakeup {
 public:
  // 0 for a component not set.
  [[nodiscard]] constexpr std::uint8_t Slot(int i) const { return static_cast<std::uint8_t>(Bits(i) & 7U); }
  // NUL for none.
  [[nodiscard]] constexpr char Hyphen(int i) const { return HyphenLetters[Bits(i) >> 3]; }
  // Any hyphen but y, r and n is none; a slot above 7 is kept as its low three bits.
  constexpr void Set(int i, std::uint8_t slot, char hyphen) {
    const std::uint32_t code = hyphen == 'y' ? 1U : hyphen == 'r' ? 2U : hyphen == 'n' ? 3U : 0U;
    const int shift = 5 * (i - 1);
    bits_ = (bits_ & ~(31U << shift)) | ((code << 3 | (slot & 7U)) << shift);
  }
  // Component i's slot or hyphen alone, as bits; the parts of a lujvo join
  // with |.  (Bits, so that the forming's tables of them need no clearing.)
  static constexpr std::uint32_t Part(int i, std::uint8_t slot, char hyphen) {
    LujvoMakeup part;
    part.Set(i, slot, hyphen);
    return part.bits_;
  }
  static constexpr LujvoMakeup OfParts(std::uint32_t parts) {
    LujvoMakeup makeup;
    makeup.bits_ = parts;
    return makeup;
  }
  friend constexpr bool operator==(const LujvoMakeup&, const LujvoMakeup&) = default;

 private:
  static constexpr char HyphenLetters[4] = {'\0', 'y', 'r', 'n'};
  [[nodiscard]] constexpr std::uint32_t Bits(int i) const { return (bits_ >> (5 * (i - 1))) & 31U; }

  std::uint32_t bits_ = 0;
};

// The best lujvo formed for the current tanru, best first; ties stay in the
// order they were formed.  Entries beyond Count hold 0 and the empty text.
// Each entry keeps what its lujvo is made of, so that a front end can
// describe it without forming the tanru again.
struct CandidateList {
  std::int16_t Count = 0;
  Table1<std::int16_t, MaxCandidates> Scores{};
  Table1<Text30, MaxCandidates> Words;
  Table1<LujvoMakeup, MaxCandidates> Makeups;
  std::int16_t Cutoff = 0;  // score of entry 32 after the last insertion
};

}  // namespace kv
