/*
 * Turns the place text of a lujvo's listing into lists of names and back into readable text; one
 * token that does not fit discards the whole reading, so the display falls back on the raw text.
 */
#include "words/meanings.h"

#include <algorithm>

namespace kv::words {

namespace {

// Cold: only define and the listed marks read places (see words.cpp).
[[gnu::cold]] bool IsPlaceName(std::string_view name) {
  // The word of a part (letters and apostrophes), then the number of its place.
  const std::size_t digits = name.find_first_of("0123456789");
  // Without the npos test, a name with no digit would make substr throw.
  if (digits == 0 || digits == std::string_view::npos) return false;
  const std::string_view word = name.substr(0, digits);
  const std::string_view number = name.substr(digits);
  return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; }) &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

[[gnu::cold]] std::vector<std::vector<std::string>> ReadPlaces(std::string_view places) {
  std::vector<std::vector<std::string>> read;
  while (!places.empty()) {
    const std::size_t start = places.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    places.remove_prefix(start);
    const std::size_t end = places.find(' ');
    std::string_view token = places.substr(0, end);
    // The last token has no space after it, and removing npos characters would be undefined.
    places.remove_prefix(end == std::string_view::npos ? places.size() : end);
    // At least two characters, so a lone "$" never leaves front() an empty token; "$=" does become
    // empty, and IsPlaceName refuses it.
    if (token.size() < 2 || token.front() != '$') return {};
    token.remove_prefix(1);
    const bool same = token.front() == '=';
    if (same) token.remove_prefix(1);
    // A leading "$=gerku1" has no earlier place to join, and back() needs one.
    if (!IsPlaceName(token) || (same && read.empty())) return {};
    if (!same) read.emplace_back();
    read.back().emplace_back(token);
  }
  return read;
}

[[gnu::cold]] std::string ShowPlaces(const Listing& listing) {
  if (listing.placesRead.empty()) return listing.places;
  std::string shown;
  for (std::size_t i = 0; i < listing.placesRead.size(); ++i) {
    if (i > 0) shown += "; ";
    shown += 'x';
    shown += std::to_string(i + 1);
    for (const std::string& name : listing.placesRead[i]) {
      shown += " = ";
      shown += name;
    }
  }
  return shown;
}

}  // namespace kv::words
