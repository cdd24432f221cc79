// Made-up rafsi of every shape, and strings of them, for the tests of
// reading and judging words.
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/rafsi_string.h"
#include "morphology/word_letters.h"

namespace kv::test {

inline char Pick(std::mt19937& rng, std::string_view letters) {
  return letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(rng)];
}

inline constexpr std::string_view Consonants = "bcdfgjklmnprstvxz";
inline constexpr std::string_view Vowels = "aeiou";

// A rafsi of the shape with letters drawn at random, its own consonants
// allowed together.
inline std::string MadeRafsi(std::mt19937& rng, RafsiShape shape, const ClusterTables& tables) {
  const auto initial = [&] {
    for (;;) {
      const char a = Pick(rng, Consonants);
      const char b = Pick(rng, Consonants);
      if (PairInitial(tables, a, b)) return std::string{a, b};
    }
  };
  const auto medial = [&] {
    for (;;) {
      const char a = Pick(rng, Consonants);
      const char b = Pick(rng, Consonants);
      if (PairPermissible(tables, a, b)) return std::string{a, b};
    }
  };
  const auto c = [&] { return std::string(1, Pick(rng, Consonants)); };
  const auto v = [&] { return std::string(1, Pick(rng, Vowels)); };
  switch (shape) {
    case RafsiShape::CVC: return c() + v() + c();
    case RafsiShape::CCV: return initial() + v();
    case RafsiShape::CVV: {
      static constexpr std::string_view Diphthongs[] = {"ai", "ei", "oi", "au"};
      return c() + std::string(Diphthongs[std::uniform_int_distribution<int>(0, 3)(rng)]);
    }
    case RafsiShape::CVhV: return c() + v() + "'" + v();
    case RafsiShape::CVCC: return c() + v() + medial();
    case RafsiShape::CCVC: return initial() + v() + c();
    case RafsiShape::CVCCV: return c() + v() + medial() + v();
    case RafsiShape::CCVCV: return initial() + v() + c() + v();
  }
  return "";
}

// count rafsi, each of a shape that may stand where it stands, without hyphens.
inline std::vector<RafsiPiece> MadeRafsiString(std::mt19937& rng, int count, const ClusterTables& tables) {
  static constexpr RafsiShape Inner[] = {RafsiShape::CVC,  RafsiShape::CCV,  RafsiShape::CVV,
                                         RafsiShape::CVhV, RafsiShape::CVCC, RafsiShape::CCVC};
  static constexpr RafsiShape Last[] = {RafsiShape::CCV, RafsiShape::CVV, RafsiShape::CVhV, RafsiShape::CVCCV,
                                        RafsiShape::CCVCV};
  std::vector<RafsiPiece> pieces;
  for (int k = 0; k < count; ++k) {
    const RafsiShape shape = k + 1 < count ? Inner[std::uniform_int_distribution<int>(0, 5)(rng)]
                                           : Last[std::uniform_int_distribution<int>(0, 4)(rng)];
    pieces.push_back({MadeRafsi(rng, shape, tables), shape, "", 0});
  }
  return pieces;
}

// The pieces with the hyphens given, each piece's Start and Hyphen set as
// a reading of the joined word would set them.
inline std::vector<RafsiPiece> Hyphenated(std::vector<RafsiPiece> pieces,
                                          const std::vector<RequiredHyphen>& hyphens) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    pieces[k].Start = at;
    pieces[k].Hyphen = k < hyphens.size() ? hyphens[k].Letter : "";
    at += pieces[k].Text.size() + pieces[k].Hyphen.size();
  }
  return pieces;
}

}  // namespace kv::test
