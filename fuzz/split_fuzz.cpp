// The split of an arbitrary typed word against the real dictionary, through
// the library as `korvantelix-cli split` calls it, with and without the
// comparison with the best lujvo of the tanru and the details.
//
// A word it accepts is the letters as people type them (small letters, '
// for every apostrophe however typed), made of rafsi of known gismu (a
// gismu typed alone is one) and hyphens that spell it, its score the sum
// of its terms; a word that is not canonical names a canonical one of the
// same rafsi; the best named is a canonical lujvo of that score, and more
// than the word's.  Without the comparison and the details the verdict is
// the same.  A word refused comes with a message, whole UTF-8 for a word
// of UTF-8, and a name made of rafsi with its rafsi spelling it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "base/visible_text.h"
#include "fuzz_support.h"
#include "morphology/typed_word.h"
#include "words/words.h"

namespace {

using kv::fuzz::Require;
using kv::fuzz::ValidUtf8;
namespace words = kv::words;

std::string Spelled(const words::Lujvo& lujvo) {
  std::string spelled;
  for (const words::Part& p : lujvo.parts) spelled += p.rafsi + p.hyphen;
  return spelled;
}

std::vector<std::string> Rafsi(const words::Lujvo& lujvo) {
  std::vector<std::string> rafsi;
  for (const words::Part& p : lujvo.parts) rafsi.push_back(p.rafsi);
  return rafsi;
}

int Points(const words::ScoreTerms& t) {
  return t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points;
}

void Accepted(words::Engine& engine, std::string_view given, const words::SplitWord& s) {
  Require(s.kind == words::Kind::Lujvo || s.kind == words::Kind::Gismu, "what splits is a lujvo or a gismu");
  Require(!s.tanru.empty() && (s.kind == words::Kind::Gismu) == (s.tanru.size() == 1),
          "a gismu is one rafsi, a lujvo two or more");
  Require(s.lujvo.parts.size() == s.tanru.size(), "one rafsi for each word of the tanru");
  const kv::TypedWord typed = kv::NormaliseTypedWord(given);
  Require(typed.Clean() && s.lujvo.word == typed.Text,
          "the word split is the letters as typed, in small letters");
  for (std::size_t k = 0; k < s.tanru.size(); ++k) {
    Require(!s.lujvo.parts[k].rafsi.empty() && !s.tanru[k].gismu.empty(),
            "every rafsi is found with its gismu");
  }
  Require(Spelled(s.lujvo) == s.lujvo.word, "the rafsi and hyphens spell the word");
  Require(Points(s.lujvo.terms) == s.lujvo.score, "the score is the sum of its terms");
  Require(s.canonical == s.canonicalForm.empty(), "a canonical form is named where the word is not one");
  if (!s.canonical) {
    Require(s.canonicalForm != s.lujvo.word, "the canonical form is another word");
    const words::Result<words::SplitWord> canonical = engine.Split(s.canonicalForm, {.compareBest = false});
    Require(canonical.Ok() && canonical.Value().canonical, "the canonical form splits, and is canonical");
    Require(Rafsi(canonical.Value().lujvo) == Rafsi(s.lujvo), "the canonical form has the same rafsi");
  }
  if (!s.best.empty()) {
    Require(s.kind == words::Kind::Lujvo && s.bestScore > s.lujvo.score && s.best != s.lujvo.word,
            "the best named scores more");
    const words::Result<words::SplitWord> best = engine.Split(s.best);
    Require(best.Ok() && best.Value().canonical && best.Value().best.empty(),
            "the best named splits, canonical and the best of its tanru");
    Require(best.Value().lujvo.score == s.bestScore, "the best named has the score given");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  words::Engine& engine = kv::fuzz::RealEngine();
  const std::string_view given(reinterpret_cast<const char*>(data), size);
  engine.SetRules({});
  words::SplitWord s;
  const std::optional<words::Error> refused = engine.Split(given, s);
  // Without the comparison with the best and without the details: the same
  // verdict, the same rafsi and score.
  words::SplitWord plain;
  const std::optional<words::Error> plainRefused =
      engine.Split(given, plain, {.compareBest = false, .details = false});
  Require(refused.has_value() == plainRefused.has_value() && s.kind == plain.kind &&
              s.canonical == plain.canonical && s.canonicalForm == plain.canonicalForm,
          "the comparison with the best and the details change no verdict");
  Require(plain.best.empty(), "no best without the comparison");
  if (refused) {
    Require(!refused->message.empty() && refused->message == plainRefused->message,
            "an error comes with its message, the same without the comparison");
    const std::string message = words::RefusalMessage(*refused, s);
    Require(!message.empty(), "a refusal says why");
    if (ValidUtf8(given)) {
      Require(ValidUtf8(refused->message) && ValidUtf8(message), "a refusal of UTF-8 cuts no character");
    }
    if (s.kind == words::Kind::Cmevla && !s.lujvo.parts.empty()) {
      Require(s.lujvo.parts.size() >= 2 && s.lujvo.parts.size() == s.tanru.size(),
              "a name is read into two rafsi or more, each with its word");
      Require(Spelled(s.lujvo) == s.letters && s.lujvo.word == s.letters, "a name's rafsi spell it");
    }
    return 0;
  }
  Require(plain.lujvo.word == s.lujvo.word && plain.lujvo.score == s.lujvo.score &&
              Rafsi(plain.lujvo) == Rafsi(s.lujvo),
          "the details change neither the word, the score nor the rafsi");
  Accepted(engine, kv::TrimBlanks(given), s);
  return 0;
}
