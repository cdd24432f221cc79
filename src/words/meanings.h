// What the official word lists say the words mean, as the library surface
// gives it: a gismu's or cmavo's gloss, and the listings of a lujvo with
// their places read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::words {

// A gismu or a cmavo as the glossary has it.
struct Gloss {
  std::string word;  // in small letters
  bool cmavo = false;
  std::string keyword;     // a gismu's keyword, a cmavo's gloss
  std::string hint;        // a gismu's second keyword, often empty
  std::string selmaho;     // a cmavo's grammatical class ("SE")
  std::string definition;  // with its places as x1, x2, ...
  std::string notes;
};

// One listing of a lujvo in the official list.
struct Listing {
  std::string tanru;  // as the list gives it: "gerku+zdani"
  std::string definition;
  std::string places;  // as the list gives it: "$zdani1 $zdani2 $=gerku1"
  // The places read: one list per place of the lujvo, x1 first, naming the
  // places of its parts that it is ({{"zdani1"}, {"zdani2", "gerku1"}});
  // empty where the list's text is not made of such names alone.
  std::vector<std::vector<std::string>> placesRead;
};

// "$zdani1 $zdani2 $=gerku1" -> {{"zdani1"}, {"zdani2", "gerku1"}}: each
// "$NAME" begins a place, each "$=NAME" adds to the one before.  Empty for
// any other text.
[[nodiscard]] std::vector<std::vector<std::string>> ReadPlaces(std::string_view places);

// "x1 = zdani1; x2 = zdani2 = gerku1", or the list's own text where the
// places could not be read.
[[nodiscard]] std::string ShowPlaces(const Listing& listing);

}  // namespace kv::words
