#include "morphology/lookups.h"

#include <algorithm>

namespace kv {

namespace {

// The one halving search over a table seen through keyAt(1..count).  It
// probes the last entry first and treats tables of one and two entries on
// their own; which of several equal entries it returns follows from that
// order of probes, so the order is kept as it is.
template <typename KeyAt>
std::int16_t HalvingSearch(std::int16_t count, std::string_view key, KeyAt keyAt) {
  if (count <= 0 || CompareTexts(key, keyAt(count)) > 0) return 0;
  if (count == 1) return keyAt(1) == key ? 1 : 0;
  if (count == 2) {
    if (keyAt(2) == key) return 2;
    return keyAt(1) == key ? 1 : 0;
  }
  int low = 1;
  int high = count;
  int probe = count;
  for (;;) {
    const std::string_view entry = keyAt(probe);
    if (entry == key) return static_cast<std::int16_t>(probe);
    if (high == low + 1) return 0;
    if (CompareTexts(entry, key) > 0) {
      high = probe;
    } else {
      low = probe;
    }
    probe = (low + high) / 2;
  }
}

void NoteMissing(std::string_view key, bool& errorFlag, Text80& errorText) {
  errorFlag = true;
  if (!errorText.empty()) return;
  errorText = "Cannot find \"";
  errorText.Append(key);
  errorText.Append("\" in the dictionary");
}

void CopyEntry(const GismuEntry& entry, TanruComponent& c) {
  c.Gismu = entry.Gismu;
  c.Rafsi = entry.Rafsi;
  c.Form = entry.Form;
}

}  // namespace

void ClearTanru(TanruRecord& tanru, CandidateList& candidates, std::uint8_t n) {
  tanru.Count = 0;
  tanru.Lujvo.Clear();
  tanru.Score = 0;
  const int last = std::min<int>(n, MaxTanruComponents);
  for (int i = 1; i <= last; ++i) {
    TanruComponent& c = tanru.Components[i];
    c.Keyword.Clear();
    c.Gismu.Clear();
    for (Text5& rafsi : c.Rafsi) rafsi.Clear();
    c.Form.Fill(FormEmpty);
    c.ChosenSlot = 0;
    c.Hyphen.Clear();
  }

  candidates.Count = 0;
  candidates.Cutoff = 0;
  candidates.Scores.Fill(0);
  for (Text30& word : candidates.Words) word.Clear();
}

std::int16_t FindKeyword(const Dictionary& dictionary, std::string_view keyword) {
  return HalvingSearch(dictionary.Count(), keyword, [&](int i) -> std::string_view {
    return dictionary.Entries[static_cast<std::size_t>(i - 1)].Keyword.view();
  });
}

std::int16_t FindRafsi(const RafsiIndex& index, std::string_view rafsi) {
  return HalvingSearch(index.Count(), rafsi, [&](int i) -> std::string_view {
    return index.Items[static_cast<std::size_t>(i - 1)].Rafsi.view();
  });
}

void FillFromKeywords(TanruRecord& tanru, const Dictionary& dictionary, bool& errorFlag, Text80& errorText) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t p = FindKeyword(dictionary, c.Keyword);
    if (p == 0) {
      NoteMissing(c.Keyword, errorFlag, errorText);
      continue;
    }
    CopyEntry(dictionary.Entry(p), c);
  }
}

void FillFromWords(TanruRecord& tanru, const Dictionary& dictionary, const GismuIndex& gismuIndex,
                   bool& errorFlag, Text80& errorText) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    std::int16_t p = FindKeyword(dictionary, c.Keyword);
    if (p == 0) {
      p = FindGismu(gismuIndex, c.Keyword);
      if (p != 0) c.Keyword = dictionary.Entry(p).Keyword;
    }
    if (p == 0) {
      NoteMissing(c.Keyword, errorFlag, errorText);
      continue;
    }
    CopyEntry(dictionary.Entry(p), c);
  }
}

void FillFromRafsi(TanruRecord& tanru, const Dictionary& dictionary, const RafsiIndex& index, bool& errorFlag,
                   Text80& errorText) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t p = FindRafsi(index, c.Rafsi[1]);
    if (p == 0) {
      NoteMissing(c.Rafsi[1], errorFlag, errorText);
      continue;
    }
    const GismuEntry& entry = dictionary.Entry(index.Item(p).EntryNo);
    c.Gismu = entry.Gismu;
    c.Keyword = entry.Keyword;
  }
}

}  // namespace kv
