/*
 * Answers from a table built into the program which cmavo a rafsi belongs to, whether a word is a
 * cmavo that has rafsi, and what all the pairs are. The table is constant and ordered by rafsi, so
 * the first question is a binary search while the second reads through the pairs. The functions
 * keep no state, need no order of calls, and hand out views of string literals, which stay valid
 * for the whole run.
 */
#include "words/cmavo_rafsi.h"

#include <algorithm>
#include <utility>

namespace kv::words {

namespace {

// Each rafsi of a cmavo, sorted by the rafsi, and its cmavo: the cmavo
// lines of the default dictionary (a test holds the two together).
constexpr std::pair<std::string_view, std::string_view> RafsiOfCmavo[] = {
    {"biv", "bi"},    {"biz", "bi'i"},  {"bor", "bo"},    {"bu'i", "bu"},   {"bul", "bu'a"},
    {"bus", "bu"},    {"caz", "ca'a"},  {"ce'o", "ce'o"}, {"cec", "ce"},    {"cez", "ce'i"},
    {"cib", "ci"},    {"co'a", "co'a"}, {"co'e", "co'e"}, {"co'u", "co'u"}, {"col", "co"},
    {"com", "co'e"},  {"dav", "da"},    {"daz", "da'a"},  {"doi", "do"},    {"don", "do"},
    {"du'o", "du"},   {"dub", "du"},    {"dum", "du'u"},  {"dza", "da"},    {"fo'a", "fo'a"},
    {"fo'e", "fo'e"}, {"fo'i", "fo'i"}, {"jav", "ja"},    {"jev", "je"},    {"jez", "jei"},
    {"jo'u", "jo'u"}, {"joi", "joi"},   {"jol", "joi"},   {"jom", "jo'e"},  {"jov", "jo"},
    {"juv", "ju"},    {"jve", "je"},    {"kam", "ka"},    {"ke'e", "ke'e"}, {"kem", "ke"},
    {"kep", "ke'e"},  {"kez", "kei"},   {"kuz", "ku'a"},  {"lem", "le'e"},  {"liz", "li'i"},
    {"lom", "lo'e"},  {"mei", "mei"},   {"mem", "mei"},   {"mib", "mi"},    {"mob", "mo'a"},
    {"moi", "moi"},   {"mom", "moi"},   {"mov", "mo'i"},  {"muf", "mu'e"},  {"mum", "mu"},
    {"nal", "na'e"},  {"nar", "na"},    {"nil", "ni"},    {"no'e", "no'e"}, {"non", "no"},
    {"nor", "no'e"},  {"nu'o", "nu'o"}, {"nun", "nu"},    {"pav", "pa"},    {"pev", "pe'a"},
    {"piv", "pi'u"},  {"piz", "pi"},    {"pus", "pu'i"},  {"puv", "pu'u"},  {"rel", "re"},
    {"roi", "roi"},   {"rol", "ro"},    {"rom", "roi"},   {"sel", "se"},    {"siz", "si'o"},
    {"so'i", "so'i"}, {"soj", "so'a"},  {"sop", "so'e"},  {"sor", "so'i"},  {"sos", "so'o"},
    {"sot", "so'u"},  {"soz", "so"},    {"su'e", "su'e"}, {"su'o", "su'o"}, {"sup", "su'e"},
    {"suv", "su'u"},  {"suz", "su'o"},  {"taz", "ta"},    {"ter", "te"},    {"tif", "ti"},
    {"to'e", "to'e"}, {"tol", "to'e"},  {"tuf", "tu"},    {"vaz", "va"},    {"ve'e", "ve'e"},
    {"vel", "ve"},    {"viz", "vi"},    {"von", "vo"},    {"vuz", "vu"},    {"xav", "xa"},
    {"xel", "xe"},    {"za'o", "za'o"}, {"zaz", "za'i"},  {"ze'e", "ze'e"}, {"ze'o", "ze'o"},
    {"zel", "ze"},    {"zev", "ze'o"},  {"zo'a", "zo'a"}, {"zo'i", "zo'i"}, {"zon", "zo'a"},
    {"zor", "zo'i"},  {"zum", "zu'o"},
};

}  // namespace

std::optional<std::string_view> CmavoOfRafsi(std::string_view rafsi) {
  const auto* const end = std::end(RafsiOfCmavo);
  // The search relies on the table being in byte order, where the apostrophe comes before the
  // letters: "bu'i" stands before "bul". A new pair put out of order could make this miss rafsi
  // that are there. Capitals match nothing.
  const auto* const at =
      std::lower_bound(std::begin(RafsiOfCmavo), end, rafsi,
                       [](const auto& item, std::string_view key) { return item.first < key; });
  // lower_bound gives the first rafsi not less than the key, which need not be equal: "bub" lands
  // on "bul" and is refused. A key after "zum" gives end, which must be tested before it is read.
  if (at == end || at->first != rafsi) return std::nullopt;
  return at->second;
}

// Compares the cmavo of each pair, which are neither sorted nor unique: "so'i" stands beside both
// "so'i" and "sor". A rafsi that is not itself a cmavo here, such as "sel", gives false.
bool IsCmavoWithRafsi(std::string_view word) {
  return std::any_of(std::begin(RafsiOfCmavo), std::end(RafsiOfCmavo),
                     [word](const auto& item) { return item.second == word; });
}

// The caller gets its own vector and may reorder it without touching the table that CmavoOfRafsi
// searches.
std::vector<std::pair<std::string_view, std::string_view>> EveryCmavoRafsi() {
  return {std::begin(RafsiOfCmavo), std::end(RafsiOfCmavo)};
}

}  // namespace kv::words
