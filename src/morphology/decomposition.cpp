#include "morphology/decomposition.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/text_utils.h"

namespace kv {

namespace {

// The class of each byte, either case alike: "Y", "h", "V", "C", or
// MaybeHyphen for an r or n, whose class its neighbours decide.
constexpr char MaybeHyphen = '?';
constexpr std::array<char, 256> LetterClasses = [] {
  std::array<char, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    const char c = ToUpper(static_cast<char>(b));
    char cls = 'C';
    if (c == 'Y') {
      cls = 'Y';
    } else if (c == '\'') {
      cls = 'h';
    } else if (IsVowel(c)) {
      cls = 'V';
    } else if (c == 'N' || c == 'R') {
      cls = MaybeHyphen;
    }
    classes[static_cast<std::size_t>(b)] = cls;
  }
  return classes;
}();

struct Shape {
  std::string_view pattern;  // classes the next characters must show
  std::size_t taken;         // characters that make the rafsi
  std::uint8_t form;
  std::size_t consumed;  // characters passed over, hyphen included
};

// Tried in this order while more or fewer than five characters remain.
constexpr Shape Shapes[] = {
    {"CVCCY", 4, FormCVCC, 5}, {"CCVCY", 4, FormCCVC, 5}, {"CVhVR", 4, FormCVhV, 5},
    {"CVhV", 4, FormCVhV, 4},  {"CVVR", 3, FormCVV, 4},   {"CVCY", 3, FormCVC, 4},
    {"CVV", 3, FormCVV, 3},    {"CVC", 3, FormCVC, 3},    {"CCV", 3, FormCCV, 3},
};

}  // namespace

void ClassifyLetters(const Text80& word, Text80& pattern, TurnError& error) {
  const std::size_t n = word.size();
  std::array<char, Text80::Capacity> classes{};
  for (std::size_t i = 0; i < n; ++i) {
    char cls = LetterClasses[static_cast<unsigned char>(word[i])];
    if (cls == MaybeHyphen) {
      // A hyphen r or n follows a CVV or CV'V rafsi and stands before a
      // consonant, y or apostrophe; anywhere else it is a consonant.
      cls = i >= 3 && i + 1 < n && !IsVowel(word[i + 1]) &&
                    (classes[i - 2] == 'h' || classes[i - 2] == 'V') && classes[i - 1] == 'V'
                ? 'R'
                : 'C';
    }
    classes[i] = cls;
  }
  pattern.AssignPrefix(classes, n);
  if (n > 0 && classes[n - 1] == 'C') {
    error.ErrorFlag = true;
    error.ErrorText = "Bad lujvo.  Can't end with a consonant.";
  }
}

void SplitIntoRafsi(const Text80& word, const Text80& pattern, TanruRecord& tanru, std::uint8_t maxRafsi,
                    TurnError& error) {
  // The record holds six components; a larger limit would write past it.
  const int limit = std::min<int>(maxRafsi, MaxTanruComponents);
  const int n = static_cast<int>(word.size());
  int p = 1;

  const auto fail = [&](std::string_view message) {
    error.ErrorFlag = true;
    error.ErrorText = message;
  };
  const auto take = [&](std::size_t letters, std::uint8_t form, int consumed) {
    ++tanru.Count;
    TanruComponent& c = tanru.Components[tanru.Count];
    c.Rafsi[1] = word.Slice1(static_cast<std::size_t>(p), letters);
    c.Form[1] = form;
    p += consumed;
  };

  // One step runs even for an empty word, so that it too is reported.
  do {
    if (tanru.Count >= limit) {
      fail("Too many rafsi; maximum is " + std::to_string(limit));
      break;
    }
    const int left = n - p + 1;
    if (left < 3) {
      fail("Cannot break into rafsi; less than 3 letters left");
      break;
    }
    const auto at = static_cast<std::size_t>(p);
    const std::string_view p5 = pattern.Slice1(at, 5);
    if (left == 5) {
      if (p5 == "CVCCV") {
        take(5, FormCVCCV, 5);
      } else if (p5 == "CCVCV") {
        take(5, FormCCVCV, 5);
      } else {
        fail("Cannot break into rafsi; not gismu in final position");
      }
      continue;
    }
    const Shape* match = nullptr;
    for (const Shape& shape : Shapes) {
      if (pattern.Slice1(at, shape.pattern.size()) == shape.pattern) {
        match = &shape;
        break;
      }
    }
    if (match == nullptr) {
      fail("Cannot break into rafsi; invalid form");
    } else {
      take(match->taken, match->form, static_cast<int>(match->consumed));
    }
  } while (p <= n && !error.ErrorFlag);
}

}  // namespace kv
