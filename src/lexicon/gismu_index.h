// The dictionary's entries by their gismu (or cmavo), so that a tanru can be
// given in lojban as well as by English keyword.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "lexicon/dictionary.h"

namespace kv {

struct GismuIndexItem {
  Text5 Gismu;
  std::int16_t EntryNo = 0;  // from 1
};

struct GismuIndex {
  // In ascending order of Gismu; equal gismu in the order of the file.
  std::vector<GismuIndexItem> Items;
};

void BuildGismuIndex(const Dictionary& dictionary, GismuIndex& index);

// The number of the first entry whose Gismu equals the text exactly (the
// loader stores gismu in capitals), or 0.  An empty text is no gismu.
std::int16_t FindGismu(const GismuIndex& index, std::string_view gismu);

}  // namespace kv
