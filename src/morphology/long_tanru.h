// Tanru of any number of parts: the best lujvo and the ranked list of the k
// best, found by a dynamic program over the junctions instead of by trying
// every choice of rafsi, and the consonant-final names (cmevla) of a tanru
// by the same means.
//
// The lujvo are those that FormAllLujvo forms, in its order: scores, the
// hyphens and the tie order (the odometer, part 1 fastest) are the same.
// Unlike FormAllLujvo, a word is never cut: a lujvo of more than 30 letters
// keeps every letter and is scored by its whole length, so scores below 0
// are possible and kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/short_string.h"
#include "lexicon/dictionary.h"
#include "morphology/cluster_rules.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"

namespace kv {

// One rafsi a part of a tanru may contribute, as a dictionary slot holds it.
struct PartRafsi {
  Text5 Rafsi;
  std::uint8_t Form = FormEmpty;
};

// The rafsi of one part, in the order the odometer takes them.  Empty or
// blank texts are kept in their place and never chosen, as empty slots are.
using TanruPart = std::vector<PartRafsi>;

// The five slots of a component, in slot order.
TanruPart PartOfComponent(const TanruComponent& component);

// Whether a part's rafsi may stand in a lujvo, as FormAllLujvo takes a slot:
// it holds a rafsi, a five-letter form only at the end, a form that ends in
// a consonant never there.
inline bool MayStandInLujvo(const PartRafsi& rafsi, bool last) {
  if (!SlotHoldsRafsi(rafsi.Rafsi)) return false;
  if (!last) return rafsi.Form != FormCVCCV && rafsi.Form != FormCCVCV;
  return rafsi.Form != FormCVC && rafsi.Form != FormCVCC && rafsi.Form != FormCCVC;
}

// The hyphen of junction j (from 0) of a tanru of count parts, by the rules
// of ChooseHyphens before the test of a first CVC: the letters of the rafsi
// on either side (NUL past their ends; a's third and b's first two are read).
char HyphenAtJunction(const ClusterTables& tables, std::size_t j, std::size_t count, std::uint8_t formA,
                      const char* a, std::uint8_t formB, const char* b);

inline constexpr std::size_t DefaultListLength = MaxCandidates;

struct LongWordPart {
  Text5 Rafsi;  // as written in the word: a name's last may be a gismu without its final vowel
  std::uint8_t Form = FormEmpty;
  std::uint16_t Slot = 0;  // which of the part's rafsi, from 0
  char Hyphen = '\0';      // written after it: 'y', 'r' or 'n'; '\0' for none
};

struct LongWord {
  std::string Word;
  int Score = 0;
  ScoreTerms Terms;  // Terms.Score() == Score
  std::vector<LongWordPart> Parts;
};

struct LongFormation {
  std::vector<LongWord> Best;  // at most the length asked for, best first, ties in odometer order
  // Every word that the tanru forms; past 2^64 - 1 it stays there.
  std::uint64_t Formed = 0;
};

// What a name may not hold: la, lai or doi not right after a consonant.
// Off, such names are formed and read as well.
struct NameRules {
  bool ForbidLaDoi = true;
};

// Forms tanru one after another in the same buffers: the formation it
// returns is its own, and stands until the next call.
class LongTanruFormer {
 public:
  explicit LongTanruFormer(const ClusterTables& tables);
  ~LongTanruFormer();
  LongTanruFormer(const LongTanruFormer&) = delete;
  LongTanruFormer& operator=(const LongTanruFormer&) = delete;

  // The lujvo of the tanru.  Needs no limit on the parts; the cost grows
  // linearly with them (and with the list's length).
  const LongFormation& Lujvo(std::span<const TanruPart> parts, std::size_t listLength = DefaultListLength);

  // The names of the tanru made of its rafsi, ranked by the lujvo score: the
  // last part gives a CVC, CVCC or CCVC rafsi, or its CVCCV or CCVCV rafsi
  // without the final vowel (where no slot of the part holds that text).
  // Only rafsi whose letters have the shape of their form are taken.
  const LongFormation& Cmevla(std::span<const TanruPart> parts, std::size_t listLength = DefaultListLength,
                              NameRules rules = {});

 private:
  struct Buffers;
  const ClusterTables* tables_;
  std::unique_ptr<Buffers> buffers_;
};

// LongTanruFormer::Lujvo once.
LongFormation FormLongLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                            std::size_t listLength = DefaultListLength);

// The one lujvo of a choice (an index into each part's rafsi), hyphenated by
// the rules junction by junction as ChooseHyphens does, or nothing when the
// choice is not a valid one.
std::optional<LongWord> SpellLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                                   std::span<const std::uint16_t> choice);

// LongTanruFormer::Cmevla once.
LongFormation FormCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                         std::size_t listLength = DefaultListLength, NameRules rules = {});

// The one name of a choice, or nothing when the choice gives none.
std::optional<LongWord> SpellCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                                    std::span<const std::uint16_t> choice, NameRules rules = {});

}  // namespace kv
