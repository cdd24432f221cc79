/*
 * Works in both directions between a word and its rafsi. Reading is a depth-first search that
 * tries each shape at a position, passes the junction after it and goes on, so an ambiguous word
 * gives several readings, and a lenient search keeps those with faulty junctions and records the
 * faults. Writing goes the other way: RequiredHyphens decides the hyphen of each junction from the
 * pieces, and JoinRafsi spells the result. Both directions use the same cluster tables.
 */
#include "morphology/rafsi_string.h"

#include <algorithm>
#include <array>

#include "lexicon/dictionary.h"
#include "morphology/word_letters.h"

namespace kv {

// The shapes here and the forms of the dictionary are separate enumerations; this ties them
// together at three of the eight shapes, so that a renumbering there stops the build.
static_assert(FormOfShape(RafsiShape::CVC) == FormCVC && FormOfShape(RafsiShape::CVhV) == FormCVhV &&
              FormOfShape(RafsiShape::CCVCV) == FormCCVCV);

namespace {

// The search tries shapes in this order, so it also sets the order in which readings are returned.
constexpr std::array<RafsiShape, 8> AllShapes = {RafsiShape::CVC,   RafsiShape::CCV,  RafsiShape::CVV,
                                                 RafsiShape::CVhV,  RafsiShape::CVCC, RafsiShape::CCVC,
                                                 RafsiShape::CVCCV, RafsiShape::CCVCV};

// Enough for any reading a word can have; a word that had more would be
// read no further rather than at length.
constexpr std::size_t MaxReadings = 64;

bool IsFinalShape(RafsiShape shape, RafsiStringEnd end) {
  if (end == RafsiStringEnd::Consonant) {
    return shape == RafsiShape::CVC || shape == RafsiShape::CVCC || shape == RafsiShape::CCVC;
  }
  return !EndsInConsonant(shape);
}

// The letters at pos have the shape, its own consonants allowed together.
bool Matches(std::string_view word, std::size_t pos, RafsiShape shape, const ClusterTables& tables,
             const std::vector<std::size_t>& breakBefore) {
  const std::size_t length = ShapeLength(shape);
  // The lambdas and cases below index w without checks and rely on this test.
  if (pos + length > word.size()) return false;
  const std::string_view w = word.substr(pos, length);
  const auto c = [&](std::size_t k) { return IsLojbanConsonant(w[k]); };
  const auto v = [&](std::size_t k) { return IsLojbanVowel(w[k]); };
  switch (shape) {
    case RafsiShape::CVC: return c(0) && v(1) && c(2);
    case RafsiShape::CCV: return c(0) && c(1) && v(2) && PairInitial(tables, w[0], w[1]);
    case RafsiShape::CVV:
      // A position in breakBefore parts the letters on either side of it, so two vowels with a
      // break between them are not a diphthong and the CVV is refused. For a CVV at 0 the break
      // that matters is 2.
      return c(0) && v(1) && v(2) && IsDiphthong(w[1], w[2]) &&
             std::find(breakBefore.begin(), breakBefore.end(), pos + 2) == breakBefore.end();
    case RafsiShape::CVhV: return c(0) && v(1) && w[2] == '\'' && v(3);
    case RafsiShape::CVCC: return c(0) && v(1) && c(2) && c(3) && PairPermissible(tables, w[2], w[3]);
    case RafsiShape::CCVC: return c(0) && c(1) && v(2) && c(3) && PairInitial(tables, w[0], w[1]);
    case RafsiShape::CVCCV:
      return c(0) && v(1) && c(2) && c(3) && v(4) && PairPermissible(tables, w[2], w[3]);
    case RafsiShape::CCVCV: return c(0) && c(1) && v(2) && c(3) && v(4) && PairInitial(tables, w[0], w[1]);
  }
  return false;
}

// A CVC rafsi ending in last, followed straight by the consonant at next.
JunctionFault CvcJunction(std::string_view word, std::size_t next, const ClusterTables& tables) {
  // next must be at least 1 and inside the word. The triple is tested only where a second
  // consonant follows, as a pair before a vowel has no third letter to judge.
  const char last = word[next - 1];
  if (!PairPermissible(tables, last, word[next])) return JunctionFault::ImpermissiblePair;
  if (next + 1 < word.size() && IsLojbanConsonant(word[next + 1]) &&
      TripleForbidden(tables, last, word[next], word[next + 1])) {
    return JunctionFault::ForbiddenTriple;
  }
  return JunctionFault::None;
}

// The state of one search. current is the path from the start of the word to the present position,
// and every step that adds to it takes the addition off again before returning; readings receives
// copies of finished paths. The references must outlive the walker, which lives only within
// ReadRafsiString.
struct Walker {
  std::string_view word;
  const ClusterTables& tables;
  RafsiStringEnd end;
  bool lenient;
  const std::vector<std::size_t>& breakBefore;
  std::vector<RafsiReading> readings;
  RafsiReading current;

  void Go(std::size_t pos) {
    if (readings.size() >= MaxReadings) return;
    for (const RafsiShape shape : AllShapes) {
      if (!Matches(word, pos, shape, tables, breakBefore)) continue;
      const std::size_t after = pos + ShapeLength(shape);
      current.Pieces.push_back({std::string(word.substr(pos, ShapeLength(shape))), shape, "", pos});
      if (after == word.size()) {
        // A lujvo needs two rafsi or more, while a single one is enough for a name.
        const std::size_t fewest = end == RafsiStringEnd::Vowel ? 2 : 1;
        if (IsFinalShape(shape, end) && current.Pieces.size() >= fewest) readings.push_back(current);
      } else if (!IsFiveLetter(shape)) {
        // A five-letter shape gets no junction, so it can only end a word.
        Junctions(shape, after);
      }
      current.Pieces.pop_back();
    }
  }

  // Passes one junction and searches on from pos. A fault ends the path unless the search is
  // lenient. None is recorded as well, which keeps Faults at one entry per junction, entry k
  // standing between pieces k and k + 1. The hyphen is cleared afterwards because the same piece
  // may be tried again with another junction.
  void Next(std::size_t pos, std::string hyphen, JunctionFault fault) {
    if (fault != JunctionFault::None && !lenient) return;
    current.Pieces.back().Hyphen = std::move(hyphen);
    current.Faults.push_back(fault);
    Go(pos);
    current.Faults.pop_back();
    current.Pieces.back().Hyphen.clear();
  }

  void Junctions(RafsiShape shape, std::size_t after) {
    const char c = word[after];
    const bool consonantFollows = after + 1 < word.size() && IsLojbanConsonant(word[after + 1]);
    if (EndsInConsonant(shape)) {
      if (c == 'y') {
        // A y with no consonant after it gives no reading, as every shape begins with a consonant.
        if (consonantFollows) Next(after + 1, "y", JunctionFault::None);
      } else if (IsLojbanConsonant(c)) {
        Next(after, "",
             IsFourLetter(shape) ? JunctionFault::LongRafsiWithoutY : CvcJunction(word, after, tables));
      }
      return;
    }
    // In "soirsai" the piece "soi" ends at 3, where r stands before s: the r is taken as a hyphen
    // without fault and the search goes on at 4 with "sai". This is tried after any CVV or CV'V,
    // not just the first.
    if ((c == 'r' || c == 'n') && consonantFollows &&
        (shape == RafsiShape::CVV || shape == RafsiShape::CVhV)) {
      const char next = word[after + 1];
      // r is the regular hyphen and n replaces it only before another r, so "rr" and an n before
      // any other consonant are faults.
      const JunctionFault fault = c == 'r' && next == 'r'   ? JunctionFault::HyphenRBeforeR
                                  : c == 'n' && next != 'r' ? JunctionFault::HyphenNNotBeforeR
                                                            : JunctionFault::None;
      Next(after + 1, std::string(1, c), fault);
    }
    // Tried even when the r or n was just read as a hyphen, since the same letter may instead
    // begin the next rafsi; Matches decides at that position.
    if (IsLojbanConsonant(c)) Next(after, "", JunctionFault::None);
  }
};

bool InitialPairAt(const ClusterTables& tables, const RafsiPiece& a, const RafsiPiece& b) {
  return PairInitial(tables, a.Text.back(), b.Text.front());
}

// A first CVC rafsi falls off as a cmavo when every joint from it up to
// the first y could begin a word, the rest reading as a brivla: a chain
// of CVC rafsi ending in a y, or in a final CVCCV whose pair could begin
// a word.
bool NeedsTosmabruY(const std::vector<RafsiPiece>& pieces, const std::vector<RequiredHyphen>& hyphens,
                    const ClusterTables& tables) {
  // Needs at least two pieces, and the other hyphens already set, because a later y ends the chain
  // successfully.
  const std::size_t junctions = pieces.size() - 1;
  for (std::size_t k = 0; k < junctions; ++k) {
    if (pieces[k].Shape != RafsiShape::CVC) return false;
    // Joint 0 is left out because its own y is what is being decided. Joints beyond the first y
    // are not looked at.
    if (k > 0 && hyphens[k].Letter == "y") return true;
    if (!InitialPairAt(tables, pieces[k], pieces[k + 1])) return false;
  }
  const RafsiPiece& last = pieces.back();
  // With "tos" and "mabru", s and m could begin a word and so could b and r, so the word would
  // fall apart as "to smabru"; the answer is true and the y gives "tosymabru".
  return last.Shape == RafsiShape::CVCCV && PairInitial(tables, last.Text[2], last.Text[3]);
}

}  // namespace

std::string_view ShapeName(RafsiShape shape) {
  switch (shape) {
    case RafsiShape::CVC: return "CVC";
    case RafsiShape::CCV: return "CCV";
    case RafsiShape::CVV: return "CVV";
    case RafsiShape::CVhV: return "CV'V";
    case RafsiShape::CVCC: return "CVCC";
    case RafsiShape::CCVC: return "CCVC";
    case RafsiShape::CVCCV: return "CVCCV";
    case RafsiShape::CCVCV: return "CCVCV";
  }
  return "";
}

std::size_t ShapeLength(RafsiShape shape) {
  switch (shape) {
    case RafsiShape::CVC:
    case RafsiShape::CCV:
    case RafsiShape::CVV: return 3;
    case RafsiShape::CVhV:
    case RafsiShape::CVCC:
    case RafsiShape::CCVC: return 4;
    case RafsiShape::CVCCV:
    case RafsiShape::CCVCV: return 5;
  }
  return 0;
}

bool EndsInConsonant(RafsiShape shape) {
  return shape == RafsiShape::CVC || shape == RafsiShape::CVCC || shape == RafsiShape::CCVC;
}
bool IsFourLetter(RafsiShape shape) { return shape == RafsiShape::CVCC || shape == RafsiShape::CCVC; }
bool IsFiveLetter(RafsiShape shape) { return shape == RafsiShape::CVCCV || shape == RafsiShape::CCVCV; }

bool ShapeOfRafsi(std::string_view text, const ClusterTables& tables, RafsiShape& shape) {
  for (const RafsiShape s : AllShapes) {
    // The lengths are compared here because Matches looks only at the start of the text and would
    // accept a longer one. No breaks are given, so any diphthong pair counts as one.
    if (ShapeLength(s) == text.size() && Matches(text, 0, s, tables, {})) {
      shape = s;
      return true;
    }
  }
  return false;
}

std::uint8_t FormOfLetters(const ClusterTables& tables, std::string_view letters) {
  RafsiShape shape = RafsiShape::CVC;
  // The starting value of shape is never used as an answer: a failed search gives FormEmpty
  // instead.
  return ShapeOfRafsi(letters, tables, shape) ? FormOfShape(shape) : std::uint8_t{FormEmpty};
}

int RafsiReading::FaultCount() const {
  // Faults also holds None for sound junctions, so its size is the number of junctions and not of
  // faults.
  return static_cast<int>(
      std::count_if(Faults.begin(), Faults.end(), [](JunctionFault f) { return f != JunctionFault::None; }));
}

std::string RafsiReading::Spelled() const {
  std::string text;
  for (const RafsiPiece& p : Pieces) text += p.Text + p.Hyphen;
  return text;
}

// Gives no reading for an empty word. The pieces own copies of their letters, so the result does
// not depend on word staying alive. Offsets in breakBefore count from the start of word.
std::vector<RafsiReading> ReadRafsiString(std::string_view word, const ClusterTables& tables,
                                          RafsiStringEnd end, bool lenient,
                                          const std::vector<std::size_t>& breakBefore) {
  Walker walker{word, tables, end, lenient, breakBefore, {}, {}};
  if (!word.empty()) walker.Go(0);
  return walker.readings;
}

std::vector<RequiredHyphen> RequiredHyphens(const std::vector<RafsiPiece>& pieces,
                                            const ClusterTables& tables) {
  std::vector<RequiredHyphen> hyphens(pieces.empty() ? 0 : pieces.size() - 1);
  for (std::size_t k = 0; k < hyphens.size(); ++k) {
    const RafsiPiece& a = pieces[k];
    const RafsiPiece& b = pieces[k + 1];
    switch (a.Shape) {
      case RafsiShape::CVC:
        // The pair is judged first and the triple only when the pair passes, so the reason names
        // the first rule broken.
        if (!PairPermissible(tables, a.Text.back(), b.Text[0])) {
          hyphens[k] = {"y", HyphenReason::ImpermissiblePair};
        } else if (IsLojbanConsonant(b.Text[1]) &&
                   TripleForbidden(tables, a.Text.back(), b.Text[0], b.Text[1])) {
          hyphens[k] = {"y", HyphenReason::ForbiddenTriple};
        }
        break;
      case RafsiShape::CVV:
      case RafsiShape::CVhV:
        // Only a first CVV or CV'V is hyphenated, and not when a CCV is the only other piece,
        // since that pair of consonants already holds the word together. "soi" and "sai" give
        // "soirsai"; before a rafsi in r the letter is n.
        if (k == 0 && (pieces.size() > 2 || b.Shape != RafsiShape::CCV)) {
          hyphens[k] = {b.Text[0] == 'r' ? "n" : "r", HyphenReason::FirstCvv};
        }
        break;
      case RafsiShape::CVCC:
      case RafsiShape::CCVC: hyphens[k] = {"y", HyphenReason::LongRafsi}; break;
      default: break;
    }
  }
  // Runs after the loop because the test reads the hyphens of the later junctions. If joint 0
  // already had a y, the letter stays the same and only the reason changes.
  if (!hyphens.empty() && pieces[0].Shape == RafsiShape::CVC && NeedsTosmabruY(pieces, hyphens, tables)) {
    hyphens[0] = {"y", HyphenReason::Tosmabru};
  }
  return hyphens;
}

std::string JoinRafsi(const std::vector<RafsiPiece>& pieces, const std::vector<RequiredHyphen>& hyphens) {
  std::string text;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    text += pieces[k].Text;
    // There is one hyphen fewer than pieces, so the last piece gets none; an empty list of hyphens
    // joins the rafsi directly.
    if (k < hyphens.size()) text += hyphens[k].Letter;
  }
  return text;
}

}  // namespace kv
