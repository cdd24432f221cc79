#include "lexicon/dictionary_checks.h"

#include <cstdint>

namespace kv {

std::vector<std::string> DictionaryOddities(const Dictionary& dictionary) {
  std::vector<std::string> found;
  int outOfOrder = 0;
  std::string firstOutOfOrder;
  const std::vector<GismuEntry>& entries = dictionary.Entries;
  for (int i = 2; i <= dictionary.Count(); ++i) {
    const Text20& above = entries[static_cast<std::size_t>(i - 2)].Keyword;
    const Text20& keyword = entries[static_cast<std::size_t>(i - 1)].Keyword;
    // The order of CompareTexts: bytes as unsigned values, a prefix first.
    if (keyword.view().compare(above.view()) >= 0) continue;
    if (outOfOrder++ == 0) {
      firstOutOfOrder = "line " + std::to_string(i) + " (" + keyword.str() + ") after line " +
                        std::to_string(i - 1) + " (" + above.str() + ")";
    }
  }
  if (outOfOrder > 0) {
    found.push_back("keywords out of order, first at " + firstOutOfOrder + ", " + std::to_string(outOfOrder) +
                    " in all: a keyword may not be found");
  }

  int unknown = 0;
  std::string firstUnknown;
  for (int i = 1; i <= dictionary.Count(); ++i) {
    const GismuEntry& entry = entries[static_cast<std::size_t>(i - 1)];
    for (int slot = 1; slot <= RafsiSlotCount; ++slot) {
      const std::uint8_t code = entry.Form[slot];
      const Text5& rafsi = entry.Rafsi[slot];
      if ((code >= FormCVC && code <= FormCCVCV) || !SlotHoldsRafsi(rafsi)) continue;
      if (unknown++ == 0) {
        firstUnknown =
            "line " + std::to_string(i) + " (" + rafsi.str() + ", code " + std::to_string(code) + ")";
      }
    }
  }
  if (unknown > 0) {
    found.push_back("rafsi of no known form, first at " + firstUnknown + ", " + std::to_string(unknown) +
                    " in all: their form adds nothing to a score");
  }
  return found;
}

}  // namespace kv
