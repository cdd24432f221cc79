// A tanru typed as a list of words where any word may be a rafsi written
// with its dashes: "-lat-" (this rafsi), "lat-" (it begins the tanru),
// "-kerlo" (it ends it), "-mlat-" (a four-letter rafsi).  Any other word is
// the caller's to look up, as a gismu, cmavo or keyword.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/long_tanru.h"

namespace kv {

// What the caller's dictionary knows of a word and of a rafsi.
class TanruWordSource {
 public:
  virtual ~TanruWordSource() = default;
  // The rafsi of the entry the word names, or nothing when none does.
  [[nodiscard]] virtual std::optional<TanruPart> RafsiOfWord(std::string_view word) const = 0;
  // The form an entry gives the rafsi (lower case), or nothing when no entry has it.
  [[nodiscard]] virtual std::optional<std::uint8_t> FormOfRafsi(std::string_view rafsi) const = 0;
};

enum class RafsiPlace : std::uint8_t {
  NotRafsi,  // a word for the caller's dictionary
  Anywhere,  // -lat-
  First,     // lat-
  Last,      // -kerlo
};

struct TanruWord {
  std::string Text;  // the word as given, or the rafsi without its dashes, in lower case
  RafsiPlace Place = RafsiPlace::NotRafsi;
  bool KnownRafsi = false;  // a rafsi that an entry has; else its form was read off its letters
  TanruPart Part;           // a rafsi given: that rafsi alone
};

struct ParsedTanru {
  std::vector<TanruWord> Words;  // up to the first word refused
  std::string Error;             // empty when every word was taken

  [[nodiscard]] std::vector<TanruPart> Parts() const;
};

// Reads the words in order and stops at the first one it cannot take.
ParsedTanru ParseTanruWords(const ClusterTables& tables, std::span<const std::string_view> words,
                            const TanruWordSource& source);

}  // namespace kv
