// What the differential tests share: generated dictionaries (fixed seeds),
// the shipped one, whole records as text so that a difference shows where it
// lies, and comparisons of whole records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "lexicon/dictionary.h"
#include "lexicon/rafsi_index.h"
#include "morphology/cluster_rules.h"
#include "morphology/engine.h"
#include "morphology/tanru.h"

namespace kv::test {

std::string Show(std::string_view text);
std::string Describe(const TanruRecord& t);
std::string Describe(const CandidateList& list);  // the makeup of every entry too
std::string Describe(const RafsiIndex& index);
std::string Describe(const GismuEntry& e);

// Bytes a rafsi is made of: mostly the letters of lojban, sometimes a
// capital, a blank, an apostrophe, a full stop, NUL or a byte above 127.
char RafsiByte(std::mt19937& rng);

// A rafsi of a given shape (C, V, h, y), usually in lower case.
std::string OfShape(std::mt19937& rng, std::string_view shape);

inline constexpr std::string_view Shapes[9] = {"",     "CVC",  "CCV",   "CVV",  "CVhV",
                                               "CVCC", "CCVC", "CVCCV", "CCVCV"};

struct MadeDictionary {
  Dictionary dictionary;
  RafsiIndex index;

  // As start-up builds it: the rafsi table where no rafsi repeats, else the
  // sorted index (the reference always searches the sorted one).
  [[nodiscard]] Lexicon AsLexicon() const;
};

// A small dictionary whose rafsi come from a small pool, so that the same
// rafsi stands in several entries (unless unique: then each later slot of a
// text already given is left empty), with some slots of odd bytes, blanks or
// a code that does not fit their text.
MadeDictionary MakeDictionary(std::mt19937& rng, int entries, int pool, bool unique = false);

const ClusterTables& Clusters();

// Loaded once: the shipped dictionary and its index.
const MadeDictionary& Shipped();

// Stops a run after a few differences, each shown in full.
struct Mismatches {
  int count = 0;
  template <typename Text>
  void Note(bool same, Text show) {
    if (same) return;
    ++count;
    if (count <= 3) ADD_FAILURE() << show();
  }
};

bool SameComponents(const TanruComponent& a, const TanruComponent& b);
bool SameRecords(const TanruRecord& a, const TanruRecord& b);
bool SameLists(const CandidateList& a, const CandidateList& b);  // scores, words, count and cutoff
bool SameMakeups(const CandidateList& a, const CandidateList& b);

}  // namespace kv::test
