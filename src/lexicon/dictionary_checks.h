// What is odd in a dictionary that loaded all the same: keywords out of
// order, which the halving keyword search then misses ("Cannot find DOG"
// while the rafsi of dog are found), and rafsi whose form code is none of
// the eight, which add nothing to a score where the form would.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lexicon/dictionary.h"

namespace kv {

// What the checks read off the entries, gathered entry by entry: by the
// loader as it fills each one (while the entry is at hand, instead of
// reading the whole dictionary again for each check) or from a whole
// dictionary; the same either way.
struct DictionaryTally {
  std::size_t Rafsi = 0;    // slots that hold a rafsi
  int OutOfOrder = 0;       // entries whose keyword sorts before the one above
  int FirstOutOfOrder = 0;  // the first of them (from 1), 0 for none
  int UnknownForms = 0;     // rafsi whose form code is none of the eight
  int FirstUnknownEntry = 0;
  int FirstUnknownSlot = 0;
};

// Adds entry i (from 1) of the dictionary, whose entries 1 to i - 1 the
// tally holds already.
void TallyEntry(const Dictionary& dictionary, int i, DictionaryTally& tally);
[[nodiscard]] DictionaryTally TallyOf(const Dictionary& dictionary);

// One sentence for each kind of oddity found, naming its first line (lines
// count from 1, one entry a line) and how many there are; none for a
// dictionary as the program makes them.
[[nodiscard]] std::vector<std::string> DictionaryOddities(const Dictionary& dictionary);
// The same of a tally of the whole dictionary.
[[nodiscard]] std::vector<std::string> DictionaryOddities(const Dictionary& dictionary,
                                                          const DictionaryTally& tally);

}  // namespace kv
