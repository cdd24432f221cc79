#include "morphology/small_tanru.h"

#include <algorithm>
#include <functional>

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

}  // namespace

void SmallTanruFormer::Prepare(const TanruPart& part, PreparedPart& out) {
  out.innerCount = out.lastCount = out.innerLongest = out.lastLongest = 0;
  out.fits = part.size() <= MaxOptions;
  if (!out.fits) return;
  for (std::size_t k = 0; k < part.size(); ++k) {
    const PartRafsi& r = part[k];
    if (!SlotHoldsRafsi(r.Rafsi)) continue;
    Option o{};
    const std::string_view text = r.Rafsi.view();
    for (std::size_t j = 0; j < text.size(); ++j) o.letters[j] = text[j];
    o.length = static_cast<std::uint8_t>(text.size());
    o.form = r.Form;
    o.slot = static_cast<std::uint8_t>(k);
    o.points = FormPoints(r.Form) - LetterCost * o.length;
    if (MayStandInLujvo(r, false)) {
      out.inner[out.innerCount++] = o;
      out.innerLongest = std::max(out.innerLongest, o.length);
    }
    if (MayStandInLujvo(r, true)) {
      out.last[out.lastCount++] = o;
      out.lastLongest = std::max(out.lastLongest, o.length);
    }
  }
}

bool SmallTanruFormer::Form(std::span<const TanruPart> parts, std::size_t listLength) {
  if (parts.empty() || parts.size() > MaxParts) {
    parts_ = listed_ = 0;
    formed_ = 0;
    return false;
  }
  std::array<const PreparedPart*, MaxParts> prepared{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Prepare(parts[i], own_[i]);
    prepared[i] = &own_[i];
  }
  return Form(std::span<const PreparedPart* const>(prepared.data(), parts.size()), listLength);
}

bool SmallTanruFormer::Form(std::span<const PreparedPart* const> parts, std::size_t listLength) {
  parts_ = 0;
  listed_ = 0;
  formed_ = 0;
  if (parts.empty() || parts.size() > MaxParts || listLength > MaxListed) return false;
  const std::size_t n = parts.size();
  int longest = static_cast<int>(n) - 1;  // a hyphen at every junction
  std::uint64_t formed = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const PreparedPart& p = *parts[i];
    if (!p.fits) return false;
    const bool last = i + 1 == n;
    options_[i] = last ? p.last.data() : p.inner.data();
    count_[i] = last ? p.lastCount : p.innerCount;
    formed *= count_[i];
    longest += last ? p.lastLongest : p.innerLongest;
  }
  if (longest > MaxUncutLetters) return false;
  parts_ = n;
  wanted_ = listLength;
  formed_ = formed;
  if (formed == 0) return true;

  const ClusterProbeSets& sets = tables_->Probes();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t a = 0; a < count_[i]; ++a) {
      const Option& x = options_[i][a];
      for (std::size_t b = 0; b < count_[i + 1]; ++b) {
        const Option& y = options_[i + 1][b];
        Junction& j = junctions_[i][a][b];
        j.hyphen = HyphenAtJunction(*tables_, i, n, x.form, x.letters.data(), y.form, y.letters.data());
        j.initialPair = x.form == FormCVC && InPairSet(sets.InitialPairs, x.letters[2], y.letters[0]);
        std::array<char, 8>& spelled = spelled_[i][a][b];
        spelled = x.letters;
        std::size_t length = x.length;
        if (j.hyphen != '\0') spelled[length++] = j.hyphen;
        spelled[7] = static_cast<char>(length);
      }
    }
  }
  if (formed == 1) {
    ListOne();
  } else {
    ListBest();
  }
  return true;
}

// A tanru of one choice, as a split reads one word: that choice scored.
void SmallTanruFormer::ListOne() {
  const std::size_t n = parts_;
  at_.fill(0);
  int score = EmptyWordPoints;
  for (std::size_t i = 0; i < n; ++i) {
    score += options_[i][0].points;
    if (i + 1 < n && junctions_[i][0][0].hyphen != '\0') score -= HyphenCost;
  }
  std::uint32_t choice = 0;
  if (n > 1 && options_[0][0].form == FormCVC && junctions_[0][0][0].hyphen == '\0' &&
      junctions_[0][0][0].initialPair && RestOfChain(at_) != '\0') {
    score -= HyphenCost;  // the y after a first CVC
    choice |= FirstY;
  }
  listed_ = 0;
  // FormAllLujvo lists no word scored at or below 0.
  if (score > 0 && wanted_ > 0) list_[listed_++] = Entry{score, choice};
}

// Every choice scored in the odometer's order, and the best of them kept,
// sorted by score and, for equal scores, by that order: a choice is kept as
// one number, so that the selection and the sort need no other tie rule.
void SmallTanruFormer::ListBest() {
  const std::size_t n = parts_;
  at_.fill(0);
  // What option a of part i adds with option b of the part after it: its
  // points, less a hyphen's cost where the junction takes one; and whether
  // a first CVC there may take the y of the chain test.
  // Only the pairs of options the parts have are written and read, so the
  // rest is left as it is.
  std::array<std::array<std::array<int, MaxOptions>, MaxOptions>, MaxParts> adds;
  std::array<std::array<bool, MaxOptions>, MaxOptions> chainable{};
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t a = 0; a < count_[i]; ++a) {
      for (std::size_t b = 0; b < (i + 1 < n ? count_[i + 1] : 1U); ++b) {
        const bool hyphen = i + 1 < n && junctions_[i][a][b].hyphen != '\0';
        adds[i][a][b] = options_[i][a].points - (hyphen ? HyphenCost : 0);
        if (i == 0 && i + 1 < n) {
          chainable[a][b] = options_[0][a].form == FormCVC && !hyphen && junctions_[0][a][b].initialPair;
        }
      }
    }
  }
  std::array<int, MaxParts + 1> sum{};  // of the parts from i on, with their junctions
  sum[n] = EmptyWordPoints;
  const auto rescore = [&](std::size_t from) {
    for (std::size_t i = from + 1; i-- > 1;)
      sum[i] = sum[i + 1] + adds[i][at_[i]][i + 1 < n ? at_[i + 1] : 0];
  };
  if (keys_.size() < formed_) keys_.resize(static_cast<std::size_t>(formed_));
  std::size_t index = 0;  // of the keys kept
  std::size_t order = 0;  // of the choice in the odometer
  rescore(n - 1);
  std::uint32_t later = 0;  // the choices of parts 2 on, in their bits, kept as the odometer turns
  for (;;) {
    // The parts after the first chosen: the first part's choices in turn.
    const std::uint8_t next = n > 1 ? at_[1] : 0;
    const bool rest = n > 1 && RestOfChain(at_) != '\0';
    for (std::uint8_t a = 0; a < count_[0]; ++a, ++order) {
      int score = sum[1] + adds[0][a][next];
      std::uint32_t choice = later | a;
      if (rest && chainable[a][next]) {
        score -= HyphenCost;  // the y after a first CVC
        choice |= FirstY;
      }
      // Score first, then the earlier in the odometer.  With at most 30
      // letters a score lies between 2000 and 2^15; FormAllLujvo would list
      // none at or below 0.
      if (score > 0) {
        keys_[index++] = static_cast<std::uint64_t>(score) << 48 |
                         static_cast<std::uint64_t>(0xFFFF - order) << 32 | choice;
      }
    }
    std::size_t j = 1;
    while (j < n && ++at_[j] == count_[j]) {
      later &= ~(std::uint32_t{7} << (3 * j));
      at_[j++] = 0;
    }
    if (j >= n) break;
    later += std::uint32_t{1} << (3 * j);
    rescore(j);
  }
  const auto begin = keys_.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(index);
  const std::size_t kept = std::min(index, wanted_);
  const auto keptEnd = begin + static_cast<std::ptrdiff_t>(kept);
  if (kept < index) std::nth_element(begin, keptEnd, end, std::greater<>());
  std::sort(begin, keptEnd, std::greater<>());
  for (std::size_t i = 0; i < kept; ++i) {
    list_[i] = Entry{static_cast<int>(keys_[i] >> 48), static_cast<std::uint32_t>(keys_[i])};
  }
  listed_ = kept;
}

// A lujvo that opens with a chain of CVC rafsi joined by initial pairs,
// reaching a later CVC with its own y or a final CVCCV whose middle pair
// is an initial one, takes a y after its first rafsi: the chain's part from
// the second rafsi on.
char SmallTanruFormer::RestOfChain(const std::array<std::uint8_t, MaxParts>& at) const {
  const std::size_t n = parts_;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (options_[i][at[i]].form != FormCVC) return '\0';
    const Junction& j = junctions_[i][at[i]][at[i + 1]];
    if (j.hyphen == 'y') return 'y';
    if (!j.initialPair) return '\0';
  }
  const Option& last = options_[n - 1][at[n - 1]];
  if (last.form != FormCVCCV) return '\0';
  return InPairSet(tables_->Probes().InitialPairs, last.letters[2], last.letters[3]) ? 'y' : '\0';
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
    std::uint32_t choice, const std::array<std::uint8_t, MaxParts>& at) const {
  std::array<char, MaxParts> hyphens{};
  for (std::size_t i = 0; i + 1 < parts_; ++i) hyphens[i] = junctions_[i][at[i]][at[i + 1]].hyphen;
  if ((choice & FirstY) != 0) hyphens[0] = 'y';
  return hyphens;
}

std::size_t SmallTanruFormer::Spell(std::size_t i, char* out) const {
  const std::uint32_t choice = list_[i].choice;
  const std::size_t n = parts_;
  std::size_t used = 0;
  std::uint32_t a = choice & 7U;
  // Each rafsi but the last with the hyphen of its junction, spelled when
  // the junction was worked out; the y after a first CVC stands where that
  // junction has none.
  for (std::size_t p = 0; p + 1 < n; ++p) {
    const std::uint32_t b = (choice >> (3 * (p + 1))) & 7U;
    const std::array<char, 8>& spelled = spelled_[p][a][b];
    std::copy_n(spelled.data(), spelled.size(), out + used);
    used += static_cast<std::size_t>(spelled[7]);
    if (p == 0 && (choice & FirstY) != 0) out[used++] = 'y';
    a = b;
  }
  const Option& last = options_[n - 1][a];
  std::copy_n(last.letters.data(), last.letters.size(), out + used);
  return used + last.length;
}

void SmallTanruFormer::Pieces(std::size_t i, std::array<const Option*, MaxParts>& options,
                              std::array<char, MaxParts>& hyphens) const {
  const std::array<std::uint8_t, MaxParts> at = Unpack(list_[i].choice);
  hyphens = Hyphens(list_[i].choice, at);
  for (std::size_t p = 0; p < parts_; ++p) options[p] = &options_[p][at[p]];
}

void SmallTanruFormer::Describe(std::size_t i, LongWord& word) const {
  const std::array<std::uint8_t, MaxParts> at = Unpack(list_[i].choice);
  const std::array<char, MaxParts> hyphens = Hyphens(list_[i].choice, at);
  word.Word.clear();
  word.Terms = ScoreTerms{};
  word.Parts.resize(parts_);
  for (std::size_t p = 0; p < parts_; ++p) {
    const Option& o = options_[p][at[p]];
    const RafsiFormInfo& form = FormInfo(o.form);
    std::array<char, Text5::Capacity> letters{};
    std::copy_n(o.letters.data(), letters.size(), letters.data());
    Text5 rafsi;
    rafsi.AssignPrefix(letters, o.length);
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
