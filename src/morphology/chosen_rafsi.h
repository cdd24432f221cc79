// The rafsi and form that a component contributes to the current choice.
// A slot number outside 1..5 (a record not yet started) reads as an empty
// slot, so that no caller indexes past the five slots.
#pragma once

#include <cstdint>

#include "morphology/tanru.h"

namespace kv {

inline bool IsUsableSlot(std::uint8_t slot) { return slot >= 1 && slot <= RafsiSlotCount; }

inline Text5 ChosenRafsi(const TanruComponent& c) {
  return IsUsableSlot(c.ChosenSlot) ? c.Rafsi[c.ChosenSlot] : Text5();
}

inline std::uint8_t ChosenForm(const TanruComponent& c) {
  return IsUsableSlot(c.ChosenSlot) ? c.Form[c.ChosenSlot] : std::uint8_t{FormEmpty};
}

}  // namespace kv
