// The ranked lujvo of a tanru of one to six parts, the list and count that
// FormAllLujvo gives, without its tanru record: each choice of rafsi is
// kept as a number, a part of the odometer that cannot reach the list is
// passed over whole, and only the words listed are spelled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "morphology/cluster_rules.h"
#include "morphology/long_tanru.h"

namespace kv {

class SmallTanruFormer {
 public:
  // The longest list it keeps: FormAllLujvo's.
  static constexpr std::size_t MaxListed = MaxCandidates;
  // Room Spell needs: six five-letter rafsi and five hyphens.
  static constexpr std::size_t MaxLetters = 35;

  explicit SmallTanruFormer(const ClusterTables& tables) : tables_(&tables) {}

  // Forms the tanru and keeps the listLength best, ties in the odometer's
  // order (part 1 fastest).  False, with nothing formed, for a tanru this
  // method does not form as FormAllLujvo does: none or more than six parts,
  // a part of more than five rafsi, a list longer than MaxListed, or a
  // lujvo that could pass 30 letters (FormAllLujvo cuts the word there).
  bool Form(std::span<const TanruPart> parts, std::size_t listLength = MaxListed);

  // Every lujvo the tanru forms.
  [[nodiscard]] std::uint64_t Formed() const { return formed_; }
  [[nodiscard]] std::size_t Listed() const { return listed_; }
  [[nodiscard]] int Score(std::size_t i) const { return list_[i].score; }
  // The text of listed word i into out (MaxLetters bytes of room); its length.
  std::size_t Spell(std::size_t i, char* out) const;
  // Listed word i whole, as LongTanruFormer gives a word: text, score,
  // terms, and each part's rafsi, form, slot and hyphen.
  void Describe(std::size_t i, LongWord& word) const;

 private:
  static constexpr std::size_t MaxParts = MaxTanruComponents;
  static constexpr std::size_t MaxOptions = RafsiSlotCount;

  struct Option {
    std::array<char, 5> letters;  // NUL past the end
    std::uint8_t length;
    std::uint8_t form;
    std::uint8_t slot;  // which of the part's rafsi
    int points;         // its form's points less 1000 a letter
  };
  struct Junction {
    char hyphen;       // before the test of a first CVC; NUL for none
    bool initialPair;  // the last letter on the left and the first on the right may begin a word
  };
  struct Entry {
    int score;
    std::uint32_t choice;  // three bits a part, part 1 lowest
  };

  void Visit(std::size_t part, int above);
  void Keep(int score);
  [[nodiscard]] char TosmabruHyphen(const std::array<std::uint8_t, MaxParts>& at) const;
  [[nodiscard]] std::array<std::uint8_t, MaxParts> Unpack(std::uint32_t choice) const;
  // The hyphen after each part of a choice, the first CVC's own test made.
  [[nodiscard]] std::array<char, MaxParts> Hyphens(const std::array<std::uint8_t, MaxParts>& at) const;

  const ClusterTables* tables_;
  std::size_t parts_ = 0;
  std::size_t wanted_ = 0;
  std::array<std::array<Option, MaxOptions>, MaxParts> options_{};
  std::array<std::uint8_t, MaxParts> count_{};
  std::array<std::array<std::array<Junction, MaxOptions>, MaxOptions>, MaxParts> junctions_{};
  // The most the parts before part j can add, its option being b: a bound
  // for the choices not yet made, the first CVC's own test left out.
  std::array<std::array<int, MaxOptions>, MaxParts> before_{};
  std::array<std::uint8_t, MaxParts> at_{};
  std::array<Entry, MaxListed> list_{};
  std::size_t listed_ = 0;
  std::uint64_t formed_ = 0;
};

}  // namespace kv
