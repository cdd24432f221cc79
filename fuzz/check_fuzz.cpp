// The word analysis of text as people type it (curly apostrophes, h for ',
// pauses, commas, capitals), through Engine::Check on the real dictionary,
// with the UTF-8 cuts its messages rely on.
//
// The input is the text itself, or, after a leading 0x01, bytes that each
// pick a piece of typed text (letters of either case, apostrophes of every
// kind, h, pauses, commas, blanks, a digit, a character beyond ASCII), so
// that valid UTF-8 near lojban is reached often.  Bit 0 of the last byte
// picks the book's rule of la in names.
//
// Whatever the text: an answer or an error with its message; for a text of
// valid UTF-8, every text of the answer is valid UTF-8 (no character cut);
// the letters read are lojban letters, ' and pauses; a word has no problem
// and what is no word has at least one; a mended form is a word of the kind
// given; a lujvo's parts spell its letters, its canonical form (when it is
// not canonical) is a canonical lujvo of the same rafsi, its best a
// canonical lujvo of the score given; Split agrees with Check on a lujvo
// whose rafsi the dictionary has and on a name made of them; a word by the
// book's rule of la is the same kind of word by the community's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_utils.h"
#include "base/visible_text.h"
#include "fuzz_support.h"
#include "morphology/utf8_text.h"
#include "words/words.h"

namespace {

using kv::fuzz::Require;
using kv::fuzz::ValidUtf8;
namespace words = kv::words;

constexpr std::string_view Pieces[] = {"a",
                                       "e",
                                       "i",
                                       "o",
                                       "u",
                                       "y",
                                       "b",
                                       "c",
                                       "d",
                                       "f",
                                       "g",
                                       "j",
                                       "k",
                                       "l",
                                       "m",
                                       "n",
                                       "p",
                                       "r",
                                       "s",
                                       "t",
                                       "v",
                                       "x",
                                       "z",
                                       "A",
                                       "E",
                                       "I",
                                       "O",
                                       "U",
                                       "Y",
                                       "B",
                                       "G",
                                       "L",
                                       "N",
                                       "R",
                                       "S",
                                       "T",
                                       "h",
                                       "H",
                                       "'",
                                       ".",
                                       ",",
                                       " ",
                                       "q",
                                       "w",
                                       "1",
                                       "\t",
                                       "\xE2\x80\x99",
                                       "\xE2\x80\x98",
                                       "\xCA\xBC",
                                       "\xC3\xA9",
                                       "\xE2\x80\x94",
                                       "\xF0\x9F\x98\x80"};

std::string TypedText(kv::fuzz::ByteReader& in) {
  std::string text;
  while (!in.Empty()) text += Pieces[in.Byte() % std::size(Pieces)];
  return text;
}

// The cuts of morphology/utf8_text.h on any bytes: a prefix never passes
// its room nor splits a character it could keep whole, the character at
// any offset holds that offset, and columns count characters.
void CheckCuts(std::string_view text, std::size_t room) {
  const std::string_view prefix = kv::Utf8Prefix(text, room);
  Require(text.starts_with(prefix), "a prefix is a prefix");
  if (text.size() <= room) {
    Require(prefix.size() == text.size(), "a text within the room is kept whole");
  } else {
    Require(prefix.size() <= room, "a prefix keeps to its room");
    const std::string_view next = kv::Utf8CharacterAt(text, prefix.size());
    Require(!next.empty() && prefix.size() + next.size() > room, "a prefix keeps every character that fits");
    if (ValidUtf8(text)) Require(ValidUtf8(prefix), "a prefix of UTF-8 cuts no character");
  }
  std::size_t column = 1;
  for (std::size_t at = 0; at < text.size() && at < 256; ++column) {
    const std::string_view character = kv::Utf8CharacterAt(text, at);
    Require(!character.empty() && character.data() == text.data() + at,
            "a character starts where the last ended");
    Require(kv::Utf8CharacterAt(text, at + character.size() - 1).data() == character.data(),
            "a character's last byte belongs to it");
    Require(kv::Utf8Column(text, at) == column, "columns count characters");
    at += character.size();
  }
}

void RequireUtf8(const words::Checked& c) {
  std::vector<std::string_view> texts = {c.letters, c.mended, c.canonicalForm, c.best, c.rafsiOf};
  for (const words::Problem& p : c.problems) {
    texts.push_back(p.rule);
    texts.push_back(p.message);
  }
  for (const words::Piece& p : c.parts)
    texts.insert(texts.end(), {p.text, p.shape, p.hyphen, p.gismu, p.keyword});
  for (const std::string& w : c.words) texts.push_back(w);
  for (const std::string& n : c.notes) texts.push_back(n);
  for (const std::string_view t : texts) Require(ValidUtf8(t), "every text of a check of UTF-8 is UTF-8");
}

std::string Spelled(const std::vector<words::Piece>& parts) {
  std::string spelled;
  for (const words::Piece& p : parts) spelled += (p.pauseBefore ? "." : "") + p.text + p.hyphen;
  return spelled;
}

std::vector<std::string> Texts(const std::vector<words::Piece>& parts) {
  std::vector<std::string> texts;
  texts.reserve(parts.size());
  for (const words::Piece& p : parts) texts.push_back(p.text);
  return texts;
}

bool AllKnown(const std::vector<words::Piece>& parts) {
  bool known = !parts.empty();
  for (const words::Piece& p : parts) known = known && !p.gismu.empty();
  return known;
}

words::Checked Checked(words::Engine& engine, std::string_view text) {
  words::Result<words::Checked> checked = engine.Check(text);
  Require(checked.Ok(), "a word of a check's own answer is checked");
  return std::move(checked).Value();
}

void CheckAnswer(words::Engine& engine, std::string_view given, const words::Checked& c) {
  for (const char l : c.letters) {
    const bool letter = (l >= 'a' && l <= 'z' && l != 'h' && l != 'q' && l != 'w') || l == '\'' || l == '.';
    Require(letter, "the letters read are lojban letters, ' and pauses");
  }
  Require(c.Valid() == c.problems.empty(), "a word has no problem, and what is no word has one");
  for (const words::Problem& p : c.problems) {
    Require(!p.rule.empty() && !p.message.empty(), "a problem has its rule and message");
    Require(p.whole || p.position <= c.letters.size(), "a problem's place is in the letters");
  }
  if (!c.mended.empty()) {
    Require(!c.Valid() && c.mendedKind != words::Kind::NotAWord && c.mended != c.letters,
            "a mended form is offered for what is no word, and is a word");
    // A mend may pass the letters Check takes (a y for each pair of a long
    // run of consonants): those are not checked again.
    if (c.mended.size() <= words::Engine::MaxCheckLetters) {
      const words::Checked mended = Checked(engine, c.mended);
      Require(mended.kind == c.mendedKind, "a mended form is a word of the kind given");
    }
  }
  if ((c.kind == words::Kind::Lujvo || c.kind == words::Kind::Cmevla) && !c.parts.empty()) {
    Require(Spelled(c.parts) == c.letters, "the parts and hyphens spell the letters");
  }
  if (c.kind == words::Kind::Lujvo) {
    Require(c.parts.size() >= 2, "a lujvo has two rafsi or more");
    Require(c.canonical == c.canonicalForm.empty(), "a canonical form is given where the word is not one");
    if (!c.canonical) {
      Require(c.canonicalForm != c.letters, "the canonical form is another word");
      const words::Checked canonical = Checked(engine, c.canonicalForm);
      Require(canonical.kind == words::Kind::Lujvo && canonical.canonical,
              "the canonical form is a canonical lujvo");
      Require(Texts(canonical.parts) == Texts(c.parts), "the canonical form has the same rafsi");
    }
    if (!c.best.empty()) {
      Require(c.bestScore > c.score && c.best != c.letters, "the best scores more");
      const words::Checked best = Checked(engine, c.best);
      Require(best.kind == words::Kind::Lujvo && best.canonical && best.best.empty(),
              "the best is a canonical lujvo, the best of its tanru");
      Require(best.score == c.bestScore, "the best has the score given");
    }
  }
  // Split reads what Check reads, where the dictionary has every rafsi.
  const std::string_view word = kv::TrimBlanks(given);
  if (word.size() > 80) return;
  words::SplitWord s;
  const std::optional<words::Error> refused = engine.Split(word, s, {.compareBest = false, .details = false});
  if (c.kind == words::Kind::Lujvo && AllKnown(c.parts)) {
    Require(!refused, "a lujvo whose rafsi the dictionary has splits");
  }
  std::vector<std::string> rafsi;
  for (const words::Part& p : s.lujvo.parts) rafsi.push_back(p.rafsi);
  if (!refused) {
    Require(s.kind == c.kind, "split and check name the same kind");
    if (s.kind == words::Kind::Lujvo) {
      Require(rafsi == Texts(c.parts), "split and check read the same rafsi");
      Require(s.canonical == c.canonical, "split and check agree on the canonical form");
    }
  } else if (c.kind == words::Kind::Cmevla && c.parts.size() >= 2 && AllKnown(c.parts)) {
    Require(s.kind == words::Kind::Cmevla && rafsi == Texts(c.parts),
            "split reads a name made of rafsi into the rafsi check reads");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  words::Engine& engine = kv::fuzz::RealEngine();
  kv::fuzz::ByteReader in(data, size);
  std::string text;
  if (size > 0 && data[0] == 0x01) {
    in.Byte();
    text = TypedText(in);
  } else {
    text.assign(in.Rest());
  }
  const bool bookNames = size > 0 && (data[size - 1] & 1) != 0;
  CheckCuts(text, size > 0 ? data[size / 2] : 0);

  engine.SetRules({.bookNames = bookNames});
  const words::Result<words::Checked> checked = engine.Check(text);
  if (!checked) {
    Require(!checked.Failure().message.empty() && ValidUtf8(checked.Failure().message),
            "an error comes with its message, in UTF-8");
    return 0;
  }
  const words::Checked& c = checked.Value();
  if (ValidUtf8(text)) RequireUtf8(c);
  CheckAnswer(engine, text, c);

  if (bookNames && c.Valid()) {
    engine.SetRules({.bookNames = false});
    const words::Result<words::Checked> community = engine.Check(text);
    Require(community.Ok() && community.Value().kind == c.kind,
            "a word by the book's rule of la is the same word by the community's");
  }
  return 0;
}
