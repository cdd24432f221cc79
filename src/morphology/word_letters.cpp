/*
 * Puts neighbouring letters together as short strings for the cluster tables to judge, and looks
 * for a consonant pair early in a word.
 */
#include "morphology/word_letters.h"

#include <string>

namespace kv {

bool PairPermissible(const ClusterTables& tables, char a, char b) {
  const char pair[2] = {a, b};
  // The length is given because the array has no closing zero.
  return !ClusterForbidden(tables, std::string_view(pair, 2));
}

bool TripleForbidden(const ClusterTables& tables, char a, char b, char c) {
  const char triple[3] = {a, b, c};
  return ClusterForbidden(tables, std::string_view(triple, 3));
}

bool PairInitial(const ClusterTables& tables, char a, char b) {
  const char pair[2] = {a, b};
  return IsPermissibleInitial(tables, std::string_view(pair, 2));
}

bool ClusterInFirstFive(std::string_view word) {
  std::string letters;
  for (const char c : word) {
    // Skipped signs do not part their neighbours: "micyjbena" gives m, i, c, j, b, so c and j
    // count as a pair.
    if (c == 'y' || c == '\'' || c == '.') continue;
    letters.push_back(c);
    if (letters.size() == 5) break;
  }
  // With k + 1 on the left, an empty word ends the loop at once; size() - 1 would wrap round.
  for (std::size_t k = 0; k + 1 < letters.size(); ++k) {
    if (IsLojbanConsonant(letters[k]) && IsLojbanConsonant(letters[k + 1])) return true;
  }
  return false;
}

}  // namespace kv
