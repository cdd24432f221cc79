// The rafsi of the cmavo that have rafsi, as the default dictionary holds
// them, known without any file: so that a dictionary without cmavo can say
// whose rafsi a word lacks, and where to find it.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::words {

// The cmavo whose rafsi this is ("sel" -> "se"), in small letters.
[[nodiscard]] std::optional<std::string_view> CmavoOfRafsi(std::string_view rafsi);

// Whether the word (in small letters) is a cmavo with rafsi.
[[nodiscard]] bool IsCmavoWithRafsi(std::string_view word);

// Every rafsi and its cmavo, sorted by the rafsi.
[[nodiscard]] std::vector<std::pair<std::string_view, std::string_view>> EveryCmavoRafsi();

}  // namespace kv::words
