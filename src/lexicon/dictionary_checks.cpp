/*
 * Counts keywords out of order and rafsi with unknown form codes in a single pass, remembers where
 * each kind first occurs, and words the result as sentences. The counting of an entry looks back
 * no further than the entry above it, so it can run while the dictionary is still being filled,
 * provided the entries come in order from 1. The report reads the texts at the remembered places
 * from the dictionary, so the tally has to be of that same dictionary.
 */
#include "lexicon/dictionary_checks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

// The first eight bytes a text holds (those past its length too) as one
// number, the first byte highest.
std::uint64_t FirstEightBytes(const Text20& text) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, text.Bytes().data(), sizeof bytes);
  // The copy puts the first byte lowest on a little-endian machine; swapped, it weighs most, and
  // comparing numbers compares bytes in order.
  if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
  return bytes;
}

// CompareTexts(a, b) < 0: bytes as unsigned values, a prefix first.  The
// bytes both texts hold among their first eight decide at once where they
// differ, as they do between neighbouring keywords.
bool SortsBefore(const Text20& a, const Text20& b) {
  const std::size_t common = std::min(a.size(), b.size());
  const std::size_t looked = std::min<std::size_t>(common, 8);
  // With 3 bytes to look at, the shift is 40 and the top three bytes stay. Zero is set apart
  // because shifting 64 bits by 64 is undefined.
  const std::uint64_t mask = looked == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - looked));
  const std::uint64_t x = FirstEightBytes(a) & mask;
  const std::uint64_t y = FirstEightBytes(b) & mask;
  if (x != y) return x < y;
  // All shared bytes are equal here, so the shorter text is a prefix: DOG sorts before DOGS. Equal
  // keywords give false and so do not count as out of order.
  if (common <= 8) return a.size() < b.size();
  return a.view().compare(b.view()) < 0;
}

}  // namespace

void TallyEntry(const Dictionary& dictionary, int i, DictionaryTally& tally) {
  const GismuEntry& entry = dictionary.Entries[static_cast<std::size_t>(i - 1)];
  if (i >= 2 && SortsBefore(entry.Keyword, dictionary.Entries[static_cast<std::size_t>(i - 2)].Keyword) &&
      tally.OutOfOrder++ == 0) {
    tally.FirstOutOfOrder = i;
  }
  for (int slot = 1; slot <= RafsiSlotCount; ++slot) {
    if (!SlotHoldsRafsi(entry.Rafsi[slot])) continue;
    ++tally.Rafsi;
    const std::uint8_t code = entry.Form[slot];
    if (code >= FormCVC && code <= FormCCVCV) continue;
    if (tally.UnknownForms++ == 0) {
      tally.FirstUnknownEntry = i;
      tally.FirstUnknownSlot = slot;
    }
  }
}

DictionaryTally TallyOf(const Dictionary& dictionary) {
  DictionaryTally tally;
  for (int i = 1; i <= dictionary.Count(); ++i) TallyEntry(dictionary, i, tally);
  return tally;
}

std::vector<std::string> DictionaryOddities(const Dictionary& dictionary) {
  return DictionaryOddities(dictionary, TallyOf(dictionary));
}

std::vector<std::string> DictionaryOddities(const Dictionary& dictionary, const DictionaryTally& tally) {
  std::vector<std::string> found;
  if (tally.OutOfOrder > 0) {
    // At least 2, since the first entry has none above it to be compared with; i - 1 is therefore
    // a valid entry.
    const int i = tally.FirstOutOfOrder;
    const Text20& above = dictionary.Entry(i - 1).Keyword;
    const Text20& keyword = dictionary.Entry(i).Keyword;
    found.push_back("keywords out of order, first at line " + std::to_string(i) + " (" + keyword.str() +
                    ") after line " + std::to_string(i - 1) + " (" + above.str() + "), " +
                    std::to_string(tally.OutOfOrder) + " in all: a keyword may not be found");
  }
  if (tally.UnknownForms > 0) {
    const GismuEntry& entry = dictionary.Entry(tally.FirstUnknownEntry);
    const int slot = tally.FirstUnknownSlot;
    found.push_back("rafsi of no known form, first at line " + std::to_string(tally.FirstUnknownEntry) +
                    " (" + entry.Rafsi[slot].str() + ", code " + std::to_string(entry.Form[slot]) + "), " +
                    std::to_string(tally.UnknownForms) + " in all: their form adds nothing to a score");
  }
  return found;
}

}  // namespace kv
