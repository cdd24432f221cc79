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

// What a lujvo is made of: the slot each component gave it (0 beyond the
// tanru's components) and the hyphen written after each.
struct LujvoMakeup {
  Table1<std::uint8_t, MaxTanruComponents> Slots{};
  Table1<Text1, MaxTanruComponents> Hyphens;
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
