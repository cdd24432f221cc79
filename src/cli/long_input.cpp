#include "cli/long_input.h"

namespace kv::cli {

std::string ShownStart(std::string_view text) {
  if (text.size() <= MaxShownBytes) return std::string(text);
  std::size_t cut = MaxShownBytes;
  // Back off the continuation bytes (10xxxxxx) of a character the cut would
  // split, to the byte that begins it; at most three of them are one's.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back) {
    --cut;
  }
  if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut = MaxShownBytes;  // no character there
  return std::string(text.substr(0, cut)) + "...";
}

std::string TooLongMessage(std::size_t most, std::uint64_t length) {
  return "Longer than " + std::to_string(most) + " bytes: " + std::to_string(length) + " bytes";
}

}  // namespace kv::cli
