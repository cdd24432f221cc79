// The ranked lujvo of a tanru of one to six parts, the list and count that
// FormAllLujvo gives, without its tanru record: each choice of rafsi is
// scored as a sum kept part by part, kept as one number, the best selected
// and sorted, and only the words listed are spelled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/long_tanru.h"

namespace kv {

class SmallTanruFormer {
 public:
  // The longest list it keeps: FormAllLujvo's.
  static constexpr std::size_t MaxListed = MaxCandidates;
  // Room Spell needs: six five-letter rafsi, five hyphens, and three bytes
  // past them that it may write over.
  static constexpr std::size_t MaxLetters = 38;

  static constexpr std::size_t MaxParts = MaxTanruComponents;
  static constexpr std::size_t MaxOptions = RafsiSlotCount;

  // One rafsi a part may give at its place.
  struct Option {
    std::array<char, 8> letters;  // NUL past the end, so that a copy of eight bytes is one move
    std::uint8_t length;
    std::uint8_t form;
    std::uint8_t slot;  // which of the part's rafsi
    int points;         // its form's points less 1000 a letter
  };
  // A part's rafsi read for either place, inside the tanru or at its end:
  // the rafsi of a dictionary entry can be read once and formed with again
  // and again.
  struct PreparedPart {
    std::array<Option, MaxOptions> inner;
    std::array<Option, MaxOptions> last;
    std::uint8_t innerCount = 0;
    std::uint8_t lastCount = 0;
    std::uint8_t innerLongest = 0;  // letters of the longest
    std::uint8_t lastLongest = 0;
    bool fits = false;  // at most MaxOptions rafsi
  };
  static void Prepare(const TanruPart& part, PreparedPart& out);

  explicit SmallTanruFormer(const ClusterTables& tables) : tables_(&tables) {}

  // Forms the tanru and keeps the listLength best, ties in the odometer's
  // order (part 1 fastest).  False, with nothing formed, for a tanru this
  // method does not form as FormAllLujvo does: none or more than six parts,
  // a part of more than five rafsi, a list longer than MaxListed, or a
  // lujvo that could pass 30 letters (FormAllLujvo cuts the word there).
  bool Form(std::span<const TanruPart> parts, std::size_t listLength = MaxListed);
  // The same of parts prepared; they must stand while the list is read.
  bool Form(std::span<const PreparedPart* const> parts, std::size_t listLength = MaxListed);

  // Every lujvo the tanru forms.
  [[nodiscard]] std::uint64_t Formed() const { return formed_; }
  [[nodiscard]] std::size_t Listed() const { return listed_; }
  [[nodiscard]] int Score(std::size_t i) const { return list_[i].score; }
  // The text of listed word i into out (MaxLetters bytes of room); its length.
  std::size_t Spell(std::size_t i, char* out) const;
  // Listed word i whole, as LongTanruFormer gives a word: text, score,
  // terms, and each part's rafsi, form, slot and hyphen.
  void Describe(std::size_t i, LongWord& word) const;
  // The parts of the tanru formed.
  [[nodiscard]] std::size_t PartCount() const { return parts_; }
  // Listed word i's rafsi, each part's option and the hyphen after it (NUL
  // for none): what Describe gives, for a caller that fills records of its
  // own without a LongWord between.
  void Pieces(std::size_t i, std::array<const Option*, MaxParts>& options,
              std::array<char, MaxParts>& hyphens) const;

 private:
  struct Junction {
    char hyphen;       // before the test of a first CVC; NUL for none
    bool initialPair;  // the last letter on the left and the first on the right may begin a word
  };
  struct Entry {
    int score;
    std::uint32_t choice;  // three bits a part, part 1 lowest; FirstY when the first CVC takes its y
  };
  static constexpr std::uint32_t FirstY = std::uint32_t{1} << 31;

  void ListBest();
  void ListOne();
  // The test of a first CVC beyond its own junction, the parts after the
  // first chosen: 'y' when the chain from part 2 on would take the y.
  [[nodiscard]] char RestOfChain(const std::array<std::uint8_t, MaxParts>& at) const;
  [[nodiscard]] std::array<std::uint8_t, MaxParts> Unpack(std::uint32_t choice) const;
  // The hyphen after each part of a listed choice.
  [[nodiscard]] std::array<char, MaxParts> Hyphens(std::uint32_t choice,
                                                   const std::array<std::uint8_t, MaxParts>& at) const;

  const ClusterTables* tables_;
  std::size_t parts_ = 0;
  std::size_t wanted_ = 0;
  std::array<PreparedPart, MaxParts> own_{};       // the parts of a tanru given unprepared
  std::array<const Option*, MaxParts> options_{};  // each part's at its place
  std::array<std::uint8_t, MaxParts> count_{};
  std::array<std::array<std::array<Junction, MaxOptions>, MaxOptions>, MaxParts> junctions_{};
  // For each junction, the rafsi on its left and its hyphen, NUL past them,
  // and in the last byte their length: Spell moves each as one number.
  std::array<std::array<std::array<std::array<char, 8>, MaxOptions>, MaxOptions>, MaxParts> spelled_{};
  std::array<std::uint8_t, MaxParts> at_{};
  std::array<Entry, MaxListed> list_{};
  std::vector<std::uint64_t> keys_;  // of every choice, scored
  std::size_t listed_ = 0;
  std::uint64_t formed_ = 0;
};

}  // namespace kv
