// What is odd in a dictionary that loaded all the same: keywords out of
// order, which the halving keyword search then misses ("Cannot find DOG"
// while the rafsi of dog are found), and rafsi whose form code is none of
// the eight, which add nothing to a score where the form would.
#pragma once

#include <string>
#include <vector>

#include "lexicon/dictionary.h"

namespace kv {

// One sentence for each kind of oddity found, naming its first line (lines
// count from 1, one entry a line) and how many there are; none for a
// dictionary as the program makes them.
[[nodiscard]] std::vector<std::string> DictionaryOddities(const Dictionary& dictionary);

}  // namespace kv
