// The engine's procedures as the rules state them, kept as the reference
// that the differential tests hold the fast paths against: the cluster tests
// searched for in the texts, every choice of the odometer stepped through one
// by one, the quicksort on the texts themselves, the stated halving search,
// the loader's columns taken with the text utilities.  Written apart from the
// product's code, on purpose: a fault the two shared would not show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "lexicon/dictionary.h"
#include "lexicon/rafsi_index.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv::test::reference {

bool Holds(const ClusterText& text, std::string_view cluster);
bool ClusterForbidden(const ClusterTables& t, std::string_view cluster);
bool IsPermissibleInitial(const ClusterTables& t, std::string_view pair);

bool Valid(const TanruRecord& tanru);
void NextRafsiChoice(TanruRecord& tanru, bool& exhausted);
bool NeedsJunctionHyphen(const ClusterTables& t, const TanruRecord& tanru, int i);
bool NeedsInitialCvcHyphen(const ClusterTables& t, const TanruRecord& tanru);
void ChooseHyphens(const ClusterTables& t, TanruRecord& tanru);
void AssembleLujvo(TanruRecord& tanru);
void ScoreLujvo(TanruRecord& tanru);
// Keeps with the lujvo the choice the record stands at.
void InsertCandidate(CandidateList& list, const TanruRecord& tanru);
void FormAllLujvo(const ClusterTables& t, TanruRecord& tanru, CandidateList& list, const Text80& typed,
                  std::int16_t& typedScore, std::int16_t& count);

void SortRange(std::vector<RafsiIndexItem>& items, int l, int r);
void BuildRafsiIndex(const Dictionary& d, RafsiIndex& index, std::int16_t capacity, bool& flag, Text80& text);
std::int16_t FindRafsi(const RafsiIndex& index, std::string_view key);
std::int16_t FindKeyword(const Dictionary& d, std::string_view key);

void ClassifyLetters(const Text80& word, Text80& pattern, bool& flag, Text80& text);
void FillFromRafsi(TanruRecord& tanru, const Dictionary& d, const RafsiIndex& index, bool& flag,
                   Text80& text);

std::uint8_t Code(char c);
GismuEntry EntryOfLine(const Text80& line);

// The checks of a loaded dictionary, each reading every entry in turn: the
// oddities' sentences and the number of slots that hold a rafsi.
std::vector<std::string> DictionaryOddities(const Dictionary& d);
std::size_t RafsiInSlots(const Dictionary& d);

}  // namespace kv::test::reference
