#include "morphology/lookups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kv {

namespace {

// A keyword with its first eight bytes as one number, first-high, the bytes
// past its end 0.  Where the numbers of two texts differ they order the
// texts as CompareTexts does (at the first byte that differs both bytes are
// the texts' own, or the shorter text has ended there and is the prefix), so
// only texts that agree in their first eight bytes are compared byte by byte.
struct PrefixedText {
  std::uint64_t prefix;
  std::string_view text;
};

// bytes holds eight readable bytes, the text's first ones.
PrefixedText Prefixed(const char* bytes, std::string_view text) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  if (text.size() < 8) word &= text.empty() ? 0 : ~std::uint64_t{0} << (8 * (8 - text.size()));
  return {word, text};
}

bool operator==(const PrefixedText& a, const PrefixedText& b) {
  return a.prefix == b.prefix && a.text == b.text;
}
bool After(const PrefixedText& a, const PrefixedText& b) {
  return a.prefix != b.prefix ? a.prefix > b.prefix : CompareTexts(a.text, b.text) > 0;
}
bool After(std::string_view a, std::string_view b) { return CompareTexts(a, b) > 0; }
bool After(std::uint64_t a, std::uint64_t b) { return a > b; }

// The first eight bytes of a text as a PrefixedText's number.
std::uint64_t PrefixOf(std::string_view text) {
  std::uint64_t prefix = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    prefix = prefix << 8 | (k < text.size() ? static_cast<unsigned char>(text[k]) : 0U);
  }
  return prefix;
}

// The one halving search over a table seen through keyAt(1..count), for
// keys that compare as texts do.  It probes the last entry first and treats
// tables of one and two entries on their own; which of several equal
// entries it returns follows from that order of probes, so the order is
// kept as it is.
template <typename Key, typename KeyAt>
std::int16_t HalvingSearch(std::int16_t count, Key key, KeyAt keyAt) {
  if (count <= 0 || After(key, keyAt(count))) return 0;
  if (count == 1) return keyAt(1) == key ? 1 : 0;
  if (count == 2) {
    if (keyAt(2) == key) return 2;
    return keyAt(1) == key ? 1 : 0;
  }
  unsigned low = 1;
  auto high = static_cast<unsigned>(count);
  unsigned probe = high;
  for (;;) {
    const Key entry = keyAt(probe);
    if (entry == key) return static_cast<std::int16_t>(probe);
    if (high == low + 1) return 0;
    // Each half is taken in its own branch, not picked by a selection, so
    // that the processor runs ahead on the predicted next probe instead of
    // waiting for this comparison.
    if (After(entry, key)) {
      high = probe;
      probe = (low + probe) / 2;
    } else {
      low = probe;
      probe = (probe + high) / 2;
    }
  }
}

void NoteMissing(std::string_view key, TurnError& error) {
  error.ErrorFlag = true;
  if (!error.ErrorText.empty()) return;
  error.ErrorText = "Cannot find \"";
  error.ErrorText.Append(key);
  error.ErrorText.Append("\" in the dictionary");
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
    c.Form = {};  // FormEmpty throughout
    c.ChosenSlot = 0;
    c.Hyphen.Clear();
  }

  candidates.Count = 0;
  candidates.Cutoff = 0;
  candidates.Scores = {};
  for (Text30& word : candidates.Words) word.Clear();
  candidates.Makeups = {};
}

std::int16_t FindKeyword(const Dictionary& dictionary, std::string_view keyword) {
  // Every keyword is held in 20 bytes; the key is read through a copy.
  static_assert(Text20::Capacity >= 8);
  char first[8] = {};
  std::memcpy(first, keyword.data(), std::min<std::size_t>(keyword.size(), sizeof first));
  const GismuEntry* entries = dictionary.Entries.data();
  return HalvingSearch(dictionary.Count(), Prefixed(first, keyword), [entries](unsigned i) {
    const Text20& k = entries[i - 1].Keyword;
    return Prefixed(k.Bytes().data(), k.view());
  });
}

namespace {

std::uint32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

}  // namespace

KeywordSearch::KeywordSearch(const Dictionary& dictionary) : dictionary_(&dictionary) {
  const std::vector<GismuEntry>& entries = dictionary.Entries;
  prefixes_.reserve(entries.size());
  for (const GismuEntry& e : entries) prefixes_.push_back(PrefixOf(e.Keyword.view()));
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (CompareTexts(entries[i - 1].Keyword.view(), entries[i].Keyword.view()) >= 0) return;
  }
  std::size_t size = 16;
  while (size < 2 * entries.size()) size *= 2;
  table_.assign(size, 0);
  mask_ = size - 1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t at = HashOf(entries[i].Keyword.view()) & mask_;
    while (table_[at] != 0) at = (at + 1) & mask_;
    table_[at] = static_cast<std::uint16_t>(i + 1);
  }
}

std::int16_t KeywordSearch::Find(std::string_view keyword) const {
  const std::vector<GismuEntry>& entries = dictionary_->Entries;
  if (!table_.empty()) {
    for (std::size_t at = HashOf(keyword) & mask_; table_[at] != 0; at = (at + 1) & mask_) {
      if (entries[table_[at] - 1U].Keyword.view() == keyword) return static_cast<std::int16_t>(table_[at]);
    }
    return 0;
  }
  const std::uint64_t* prefixes = prefixes_.data();
  return HalvingSearch(dictionary_->Count(), PrefixedText{PrefixOf(keyword), keyword}, [&](unsigned i) {
    return PrefixedText{prefixes[i - 1], entries[i - 1].Keyword.view()};
  });
}

std::int16_t FindRafsi(const RafsiIndex& index, std::string_view rafsi) {
  // Every rafsi of the index fits a number, so a key that fits too is
  // compared as one; the probes are the same either way.
  if (rafsi.size() <= Text5::Capacity) {
    const RafsiIndexItem* items = index.Items.data();
    return HalvingSearch(index.Count(), OrderKey(Text5(rafsi)),
                         [items](unsigned i) { return OrderKey(items[i - 1].Rafsi); });
  }
  return HalvingSearch(index.Count(), rafsi,
                       [&](unsigned i) -> std::string_view { return index.Items[i - 1].Rafsi.view(); });
}

std::int16_t EntryOfRafsi(const RafsiIndex& index, const Dictionary& dictionary, std::string_view rafsi) {
  if (!index.ByText.Empty()) return index.ByText.EntryOf(dictionary, rafsi);
  const std::int16_t p = FindRafsi(index, rafsi);
  return p == 0 ? std::int16_t{0} : index.Item(p).EntryNo;
}

void FillFromKeywords(TanruRecord& tanru, const Dictionary& dictionary, TurnError& error) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t p = FindKeyword(dictionary, c.Keyword);
    if (p == 0) {
      NoteMissing(c.Keyword, error);
      continue;
    }
    CopyEntry(dictionary.Entry(p), c);
  }
}

void FillFromWords(TanruRecord& tanru, const Dictionary& dictionary, const GismuIndex& gismuIndex,
                   TurnError& error) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    std::int16_t p = FindKeyword(dictionary, c.Keyword);
    if (p == 0) {
      p = FindGismu(gismuIndex, c.Keyword);
      if (p != 0) c.Keyword = dictionary.Entry(p).Keyword;
    }
    if (p == 0) {
      NoteMissing(c.Keyword, error);
      continue;
    }
    CopyEntry(dictionary.Entry(p), c);
  }
}

void FillFromRafsi(TanruRecord& tanru, const Dictionary& dictionary, const RafsiIndex& index,
                   TurnError& error) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t e = EntryOfRafsi(index, dictionary, c.Rafsi[1]);
    if (e == 0) {
      NoteMissing(c.Rafsi[1], error);
      continue;
    }
    const GismuEntry& entry = dictionary.Entry(e);
    c.Gismu = entry.Gismu;
    c.Keyword = entry.Keyword;
  }
}

}  // namespace kv
