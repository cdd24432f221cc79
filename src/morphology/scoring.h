// Scoring every lujvo of a tanru and keeping the 32 best.
#pragma once

#include <cstdint>

#include "base/short_string.h"
#include "morphology/cluster_rules.h"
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

// The terms of the record's Lujvo for the current choice of rafsi.
ScoreTerms ScoreTermsOf(const TanruRecord& tanru);

// Score of the record's Lujvo for the current choice, into Score.
void ScoreLujvo(TanruRecord& tanru);

// Puts the record's Lujvo and Score in their place; called only with a
// score above the list's Cutoff.
void InsertCandidate(CandidateList& candidates, const TanruRecord& tanru);

// Forms, scores, counts and ranks every lujvo of the tanru.  Sets
// lujvoFormedCount; sets typedWordScore when a formed lujvo equals
// typedWord ignoring letter case.
void FormAllLujvo(const ClusterTables& tables, TanruRecord& tanru, CandidateList& candidates,
                  const Text80& typedWord, std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount);

}  // namespace kv
