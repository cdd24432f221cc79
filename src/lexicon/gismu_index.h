// The dictionary's entries by their gismu (or cmavo), so that a tanru can be
// given in lojban as well as by English keyword.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lexicon/dictionary.h"

namespace kv {

struct GismuIndex {
  // Entry numbers (from 1), in ascending order of the entries' Gismu; equal
  // gismu keep the order of the file.
  std::vector<std::int16_t> EntryNos;
};

void BuildGismuIndex(const Dictionary& dictionary, GismuIndex& index);

// The number of the first entry whose Gismu equals the text exactly (the
// loader stores gismu in capitals), or 0.  An empty text is no gismu.
std::int16_t FindGismu(const Dictionary& dictionary, const GismuIndex& index, std::string_view gismu);

}  // namespace kv
