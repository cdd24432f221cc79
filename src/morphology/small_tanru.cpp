#include "morphology/small_tanru.h"

#include <algorithm>

#include "morphology/scoring.h"

namespace kv {

namespace {

// With the length never cut, the score is a sum: the empty word's points,
// each rafsi's own less its letters, and each hyphen's cost (a letter and a
// hyphen).
constexpr int EmptyWordPoints = ScoreTerms::PointsForLength(0) + ScoreTerms::PointsForHyphens(0);
constexpr int LetterCost = ScoreTerms::PointsForLength(0) - ScoreTerms::PointsForLength(1);
constexpr int HyphenCost = LetterCost + ScoreTerms::PointsForHyphens(0) - ScoreTerms::PointsForHyphens(1);
constexpr int MaxUncutLetters = static_cast<int>(Text30::Capacity);

int FormPoints(std::uint8_t code) {
  const RafsiFormInfo& form = FormInfo(code);
  return ScoreTerms::PointsForApostrophes(form.Apostrophe ? 1 : 0) +
         ScoreTerms::PointsForFormWeights(form.Weight) + ScoreTerms::PointsForVowels(form.Vowels);
}

// As FormAllLujvo takes a slot: it holds a rafsi, a five-letter form only
// at the end, a form that ends in a consonant never there.
bool ValidRafsi(const PartRafsi& r, bool last) {
  if (!SlotHoldsRafsi(r.Rafsi)) return false;
  if (last) return r.Form != FormCVC && r.Form != FormCVCC && r.Form != FormCCVC;
  return r.Form != FormCVCCV && r.Form != FormCCVCV;
}

}  // namespace

bool SmallTanruFormer::Form(std::span<const TanruPart> parts, std::size_t listLength) {
  parts_ = 0;
  listed_ = 0;
  formed_ = 0;
  if (parts.empty() || parts.size() > MaxParts || listLength > MaxListed) return false;
  const std::size_t n = parts.size();
  int longest = static_cast<int>(n) - 1;  // a hyphen at every junction
  std::uint64_t formed = 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (parts[i].size() > MaxOptions) return false;
    std::uint8_t count = 0;
    int longestHere = 0;
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      const PartRafsi& r = parts[i][k];
      if (!ValidRafsi(r, i + 1 == n)) continue;
      Option& o = options_[i][count++];
      for (std::size_t j = 0; j < o.letters.size(); ++j) o.letters[j] = r.Rafsi.At1(j + 1);
      o.length = static_cast<std::uint8_t>(r.Rafsi.size());
      o.form = r.Form;
      o.slot = static_cast<std::uint8_t>(k);
      o.points = FormPoints(r.Form) - LetterCost * o.length;
      longestHere = std::max<int>(longestHere, o.length);
    }
    count_[i] = count;
    formed *= count;
    longest += longestHere;
  }
  if (longest > MaxUncutLetters) return false;
  parts_ = n;
  wanted_ = listLength;
  formed_ = formed;
  if (formed == 0) return true;

  const ClusterProbeSets& sets = tables_->Probes;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t a = 0; a < count_[i]; ++a) {
      const Option& x = options_[i][a];
      for (std::size_t b = 0; b < count_[i + 1]; ++b) {
        const Option& y = options_[i + 1][b];
        Junction j{'\0', false};
        switch (x.form) {
          case FormCVC:
            if (InPairSet(sets.ForbiddenPairs, x.letters[2], y.letters[0]) ||
                InTripleSet(sets, x.letters[2], y.letters[0], y.letters[1])) {
              j.hyphen = 'y';
            }
            j.initialPair = InPairSet(sets.InitialPairs, x.letters[2], y.letters[0]);
            break;
          case FormCVV:
          case FormCVhV:
            if (i == 0 && (n > 2 || y.form != FormCCV)) j.hyphen = y.letters[0] == 'r' ? 'n' : 'r';
            break;
          case FormCVCC:
          case FormCCVC: j.hyphen = 'y'; break;
          default: break;
        }
        junctions_[i][a][b] = j;
      }
    }
  }
  for (std::size_t b = 0; b < count_[0]; ++b) before_[0][b] = 0;
  for (std::size_t j = 1; j < n; ++j) {
    for (std::size_t b = 0; b < count_[j]; ++b) {
      int best = 0;
      for (std::size_t a = 0; a < count_[j - 1]; ++a) {
        const int here = before_[j - 1][a] + options_[j - 1][a].points -
                         (junctions_[j - 1][a][b].hyphen != '\0' ? HyphenCost : 0);
        best = a == 0 ? here : std::max(best, here);
      }
      before_[j][b] = best;
    }
  }
  if (wanted_ > 0) Visit(n - 1, EmptyWordPoints);
  return true;
}

void SmallTanruFormer::Visit(std::size_t part, int above) {
  const bool last = part + 1 == parts_;
  for (std::uint8_t a = 0; a < count_[part]; ++a) {
    at_[part] = a;
    int sum = above + options_[part][a].points;
    if (!last && junctions_[part][a][at_[part + 1]].hyphen != '\0') sum -= HyphenCost;
    if (part == 0) {
      Keep(TosmabruHyphen(at_) != '\0' ? sum - HyphenCost : sum);
      continue;
    }
    // No choice below can pass the last word of a full list.
    if (listed_ == wanted_ && sum + before_[part][a] <= list_[listed_ - 1].score) continue;
    Visit(part - 1, sum);
  }
}

void SmallTanruFormer::Keep(int score) {
  std::size_t at = listed_;
  if (listed_ < wanted_) {
    ++listed_;
  } else if (score > list_[listed_ - 1].score) {
    at = listed_ - 1;
  } else {
    return;
  }
  // After every word of the same score: those came first in the odometer.
  while (at > 0 && list_[at - 1].score < score) {
    list_[at] = list_[at - 1];
    --at;
  }
  std::uint32_t choice = 0;
  for (std::size_t i = parts_; i-- > 0;) choice = choice << 3 | at_[i];
  list_[at] = Entry{score, choice};
}

// A lujvo that opens with a chain of CVC rafsi joined by initial pairs,
// reaching a later CVC with its own y or a final CVCCV whose middle pair
// is an initial one, takes a y after its first rafsi.
char SmallTanruFormer::TosmabruHyphen(const std::array<std::uint8_t, MaxParts>& at) const {
  if (options_[0][at[0]].form != FormCVC) return '\0';
  const std::size_t n = parts_;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (options_[i][at[i]].form != FormCVC) return '\0';
    const Junction& j = junctions_[i][at[i]][at[i + 1]];
    if (i > 0 && j.hyphen == 'y') return 'y';
    if (!j.initialPair) return '\0';
  }
  const Option& last = options_[n - 1][at[n - 1]];
  if (last.form != FormCVCCV) return '\0';
  return InPairSet(tables_->Probes.InitialPairs, last.letters[2], last.letters[3]) ? 'y' : '\0';
}

std::array<std::uint8_t, SmallTanruFormer::MaxParts> SmallTanruFormer::Unpack(std::uint32_t choice) const {
  std::array<std::uint8_t, MaxParts> at{};
  for (std::size_t i = 0; i < parts_; ++i) {
    at[i] = static_cast<std::uint8_t>(choice & 7U);
    choice >>= 3;
  }
  return at;
}

std::array<char, SmallTanruFormer::MaxParts> SmallTanruFormer::Hyphens(
    const std::array<std::uint8_t, MaxParts>& at) const {
  std::array<char, MaxParts> hyphens{};
  for (std::size_t i = 0; i + 1 < parts_; ++i) hyphens[i] = junctions_[i][at[i]][at[i + 1]].hyphen;
  if (const char y = TosmabruHyphen(at); y != '\0') hyphens[0] = y;
  return hyphens;
}

std::size_t SmallTanruFormer::Spell(std::size_t i, char* out) const {
  const std::array<std::uint8_t, MaxParts> at = Unpack(list_[i].choice);
  const std::array<char, MaxParts> hyphens = Hyphens(at);
  std::size_t used = 0;
  for (std::size_t p = 0; p < parts_; ++p) {
    const Option& o = options_[p][at[p]];
    std::copy_n(o.letters.data(), o.length, out + used);
    used += o.length;
    if (hyphens[p] != '\0') out[used++] = hyphens[p];
  }
  return used;
}

void SmallTanruFormer::Describe(std::size_t i, LongWord& word) const {
  const std::array<std::uint8_t, MaxParts> at = Unpack(list_[i].choice);
  const std::array<char, MaxParts> hyphens = Hyphens(at);
  word.Word.clear();
  word.Terms = ScoreTerms{};
  word.Parts.resize(parts_);
  for (std::size_t p = 0; p < parts_; ++p) {
    const Option& o = options_[p][at[p]];
    const RafsiFormInfo& form = FormInfo(o.form);
    Text5 rafsi;
    rafsi.AssignPrefix(o.letters, o.length);
    word.Parts[p] = LongWordPart{rafsi, o.form, o.slot, hyphens[p]};
    word.Word.append(o.letters.data(), o.length);
    word.Terms.Apostrophes += form.Apostrophe ? 1 : 0;
    word.Terms.FormWeights += form.Weight;
    word.Terms.Vowels += form.Vowels;
    if (hyphens[p] != '\0') {
      word.Word.push_back(hyphens[p]);
      ++word.Terms.Hyphens;
    }
  }
  word.Terms.Length = static_cast<int>(word.Word.size());
  word.Score = list_[i].score;
}

}  // namespace kv
