// The shapes of rafsi read off their letters, a word read as a string of
// rafsi with their hyphens, and the hyphens the lujvo rules require between
// given rafsi: the one reader of rafsi shapes that every word rule uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"

namespace kv {

enum class RafsiShape : std::uint8_t { CVC, CCV, CVV, CVhV, CVCC, CCVC, CVCCV, CCVCV };

// "CVC", "CCV", "CVV", "CV'V", "CVCC", "CCVC", "CVCCV", "CCVCV".
std::string_view ShapeName(RafsiShape shape);
std::size_t ShapeLength(RafsiShape shape);
bool EndsInConsonant(RafsiShape shape);
bool IsFourLetter(RafsiShape shape);
bool IsFiveLetter(RafsiShape shape);

// The dictionary's form code of a shape (FormCVC ... FormCCVCV).
constexpr std::uint8_t FormOfShape(RafsiShape shape) { return static_cast<std::uint8_t>(shape) + 1; }

// The shape of a text that is one rafsi as it stands, if it is one: small
// lojban letters, a CCV, CCVC or CCVCV beginning with a permissible initial
// pair, a CVCC or CVCCV with a pair in the middle that may stand inside a
// word, a CVV holding ai, ei, oi or au.
bool ShapeOfRafsi(std::string_view text, const ClusterTables& tables, RafsiShape& shape);

// The same as a form code, or FormEmpty when the letters have no rafsi's shape.
std::uint8_t FormOfLetters(const ClusterTables& tables, std::string_view letters);

struct RafsiPiece {
  std::string Text;
  RafsiShape Shape = RafsiShape::CVC;
  std::string Hyphen;     // written after it: "", "y", "r" or "n"
  std::size_t Start = 0;  // of its first letter in the word
};

// What a reading had to overlook at a junction to go on.
enum class JunctionFault : std::uint8_t {
  None,
  LongRafsiWithoutY,  // a four-letter rafsi followed straight by a consonant
  ImpermissiblePair,  // a CVC rafsi and a consonant that may not stand together
  ForbiddenTriple,    // a CVC rafsi and two consonants making a forbidden three
  HyphenRBeforeR,     // r as a hyphen before r, which makes rr
  HyphenNNotBeforeR,  // n as a hyphen before a consonant other than r
};

struct RafsiReading {
  std::vector<RafsiPiece> Pieces;
  std::vector<JunctionFault> Faults;  // junction k lies after piece k

  [[nodiscard]] int FaultCount() const;
  [[nodiscard]] std::string Spelled() const;  // the pieces with their hyphens
};

// A lujvo ends in a rafsi that ends in a vowel and has two or more; a name
// made of rafsi ends in one that ends in a consonant and may have one.
enum class RafsiStringEnd : std::uint8_t { Vowel, Consonant };

// Every reading of the whole word as rafsi and hyphens, in the order found.
// A strict reading takes only hyphens the rules allow and the consonants
// that may stand together; a lenient one may break those rules at a
// junction, each break named in Faults.  breakBefore holds the offsets of
// syllable breaks (a break inside a diphthong unmakes a CVV rafsi).
std::vector<RafsiReading> ReadRafsiString(std::string_view word, const ClusterTables& tables,
                                          RafsiStringEnd end, bool lenient,
                                          const std::vector<std::size_t>& breakBefore = {});

// Why the rules put a hyphen at a junction.
enum class HyphenReason : std::uint8_t {
  None,
  ImpermissiblePair,  // y between consonants that may not stand together
  ForbiddenTriple,    // y before three that may not
  LongRafsi,          // y after every four-letter rafsi
  FirstCvv,           // r (n before r) after a first CVV or CV'V rafsi
  Tosmabru,           // y that keeps a first CVC from falling off as a cmavo
};

struct RequiredHyphen {
  std::string Letter;  // "", "y", "r" or "n"
  HyphenReason Reason = HyphenReason::None;
};

// The hyphen after each piece but the last, by the lujvo-making rules:
// right to left in effect, the test of a first CVC rafsi last.
std::vector<RequiredHyphen> RequiredHyphens(const std::vector<RafsiPiece>& pieces,
                                            const ClusterTables& tables);

// The pieces joined with the hyphens given (one per junction).
std::string JoinRafsi(const std::vector<RafsiPiece>& pieces, const std::vector<RequiredHyphen>& hyphens);

}  // namespace kv
