// A line of input or a word of the command line longer than any word or
// tanru the commands take is refused without being echoed whole: the
// message shows its first characters and says how long it is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv::cli {

// The most of such a text a message shows.
inline constexpr std::size_t MaxShownBytes = 40;

// The first MaxShownBytes bytes of text and "..." after them, cut before a
// character that would not fit whole (UTF-8); text itself when it fits.
[[nodiscard]] std::string ShownStart(std::string_view text);

// "Longer than 4096 bytes: 104857600 bytes"
[[nodiscard]] std::string TooLongMessage(std::size_t most, std::uint64_t length);

}  // namespace kv::cli
