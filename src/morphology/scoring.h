// The score of a lujvo and the list of the 32 best.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/short_string.h"
#include "morphology/tanru.h"

namespace kv {

// What the score of a lujvo is made of: its length in characters, its
// rafsi of the apostrophe form, its hyphens, and the sums of the weights and
// vowels of its rafsi's forms (RafsiForms).  Each term's points add up to
// the score.
struct ScoreTerms {
  int Length = 0;
  int Apostrophes = 0;
  int Hyphens = 0;
  int FormWeights = 0;
  int Vowels = 0;

  // What each term is worth: the score's one formula.
  static constexpr int PointsForLength(int length) { return 1000 * (32 - length); }
  static constexpr int PointsForApostrophes(int apostrophes) { return 500 * apostrophes; }
  static constexpr int PointsForHyphens(int hyphens) { return 100 * (5 - hyphens); }
  static constexpr int PointsForFormWeights(int formWeights) { return 10 * formWeights; }
  static constexpr int PointsForVowels(int vowels) { return vowels; }

  [[nodiscard]] int LengthPoints() const { return PointsForLength(Length); }
  [[nodiscard]] int ApostrophePoints() const { return PointsForApostrophes(Apostrophes); }
  [[nodiscard]] int HyphenPoints() const { return PointsForHyphens(Hyphens); }
  [[nodiscard]] int FormWeightPoints() const { return PointsForFormWeights(FormWeights); }
  [[nodiscard]] int VowelPoints() const { return PointsForVowels(Vowels); }
  [[nodiscard]] int Score() const {
    return LengthPoints() + ApostrophePoints() + HyphenPoints() + FormWeightPoints() + VowelPoints();
  }
};

// The terms of the lujvo of this makeup of the tanru, whose text is length
// characters long; the last component's Hyphen counts too.
ScoreTerms TermsOf(const TanruRecord& tanru, const LujvoMakeup& makeup, std::size_t length);

// Puts the lujvo in its place, after every entry that scores as much or
// more; called only with a score above the list's Cutoff, on a list that
// ClearTanru emptied and only this has filled (its scores best first, 0
// past Count).
void InsertCandidate(CandidateList& candidates, std::int16_t score, const Text30& word,
                     const LujvoMakeup& makeup);

}  // namespace kv
