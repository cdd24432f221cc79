// Engine::Split: a word read as the translate mode reads it where that mode
// splits it, and otherwise by the word analysis, which reads the lujvo
// that mode refuses (a hyphen not needed, more rafsi) and says what any
// other word is.
#include <algorithm>
#include <array>
#include <string>

#include "base/text_utils.h"
#include "base/turn_error.h"
#include "morphology/decomposition.h"
#include "morphology/lookups.h"
#include "morphology/rafsi_string.h"
#include "morphology/translation.h"
#include "morphology/typed_word.h"
#include "morphology/word_analysis.h"
#include "words/engine_state.h"
#include "words/words.h"

namespace kv::words {

Result<SplitWord> Engine::Split(std::string_view word, SplitOptions options) {
  SplitWord split;
  if (auto error = Split(word, split, options)) return *std::move(error);
  return split;
}

namespace {

// The longest lujvo the split reads.
constexpr std::size_t MaxLujvoLetters = Text80::Capacity;

bool HoldsByteAbove127OrDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80 || (c >= '0' && c <= '9'); });
}

// TranslateLujvo on the letters, into the records; its error or nothing.
std::optional<Error> SplitByRecord(const Lexicon& lexicon, WorkingRecords& w, std::string_view letters) {
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  std::array<char, Text80::Capacity> lower{};
  const std::size_t n = std::min(letters.size(), lower.size());
  std::transform(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(n), lower.begin(),
                 [](char c) { return ToLower(c); });
  w.TypedWord.AssignPrefix(lower, n);
  TurnError error;
  TranslateLujvo(lexicon, w, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  return std::nullopt;
}

// The translate mode's split of the letters: TranslateLujvo's steps and
// messages, but the one lujvo of the rafsi found built by the small-tanru
// method (the lujvo FormAllLujvo builds, as the differential tests show)
// rather than through a whole record and list.  The records hold the rafsi
// and, on success, their gismu and keywords; TypedWordScore is left as
// TranslateLujvo leaves it; quickBuilt says which way the lujvo was built.
std::optional<Error> SplitLikeTheMode(Engine::State& s, std::string_view letters) {
  WorkingRecords& w = s.work;
  TanruRecord& t = w.Tanru;
  s.quickBuilt = false;
  t.Count = 0;
  w.TypedWordScore = 0;
  // The rafsi are stored in small letters, so the word is read in them.
  std::array<char, Text80::Capacity> lower{};
  std::size_t n = std::min(letters.size(), lower.size());
  std::transform(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(n), lower.begin(),
                 [](char c) { return ToLower(c); });
  while (n > 0 && IsBlank(lower[n - 1])) --n;
  w.TypedWord.AssignPrefix(lower, n);
  TurnError error;
  ClassifyLetters(w.TypedWord, w.LetterPattern, error);
  if (!error.ErrorFlag) SplitIntoRafsi(w.TypedWord, w.LetterPattern, t, MaxRafsiInTypedLujvo, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  s.partsAreEntries = false;
  s.parts.resize(static_cast<std::size_t>(t.Count));
  for (int i = 1; i <= t.Count; ++i) {
    const TanruComponent& c = t.Components[i];
    s.parts[static_cast<std::size_t>(i - 1)].assign(1, PartRafsi{c.Rafsi[1], c.Form[1]});
  }
  SmallTanruFormer& small = s.Small();
  if (!small.Form(s.parts, 1)) return SplitByRecord(s.lexicon, w, letters);
  std::array<char, SmallTanruFormer::MaxLetters> built{};
  if (small.Listed() == 0 ||
      std::string_view(built.data(), small.Spell(0, built.data())) != w.TypedWord.view()) {
    // The word has the shape of rafsi, but the lujvo the rules build from
    // them is another word (usually a wrong or missing hyphen).
    return Error{"Invalid form for lujvo"};
  }
  w.TypedWordScore = static_cast<std::int16_t>(small.Score(0));
  FillFromRafsi(t, s.lexicon.dictionary, s.lexicon.rafsiIndex, error);
  if (error.ErrorFlag) return Error{error.ErrorText.str()};
  s.quickBuilt = true;
  return std::nullopt;
}

// The lujvo the last split built, with what it is made of.
void FillBuilt(Engine::State& s, bool details, Lujvo& out) {
  const TanruRecord& t = s.work.Tanru;
  if (!details) {
    // The rafsi as the records hold them: the word is theirs with hyphens.
    out.word.assign(s.work.TypedWord.view());
    out.parts.resize(static_cast<std::size_t>(t.Count));
    for (int i = 1; i <= t.Count; ++i) {
      Part& p = out.parts[static_cast<std::size_t>(i - 1)];
      p.rafsi.assign(t.Components[i].Rafsi[1].view());
      p.form = Form{};
      p.hyphen.clear();
    }
    out.terms = ScoreTerms{};
    out.score = s.work.TypedWordScore;
    return;
  }
  if (s.quickBuilt) {
    s.Small().Describe(0, s.described);
    FillLujvo(s.described, true, out);
  } else {
    FillFromCandidates(s.work.Tanru, s.work.Candidates, 1, out);
  }
  out.score = s.work.TypedWordScore;
}

void ClearVerdict(SplitWord& into) {
  into.kind = Kind::Lujvo;
  into.canonical = true;
  into.canonicalForm.clear();
  into.best.clear();
  into.bestScore = 0;
  into.notes.clear();
  into.letters.clear();
  into.rafsiOf.clear();
}

// The rafsi the analysis read, with their entries, as a lujvo's parts;
// false when the dictionary lacks one.
bool FillFromAnalysis(Engine::State& s, const WordAnalysis& a, std::string_view word, SplitWord& into) {
  s.entries.clear();
  into.lujvo.parts.clear();
  into.tanru.clear();
  for (const WordPart& p : a.Parts) {
    const std::int16_t e = s.EntryOfRafsi(p.Text);
    if (e == 0) return false;
    s.entries.push_back(e);
    into.tanru.push_back(EntryOf(s.Dict(), e));
    into.lujvo.parts.push_back(Part{p.Text, FormOf(FormOfLetters(s.lexicon.clusters, p.Text)), p.Hyphen});
  }
  into.word.assign(word);
  into.lujvo.word = a.Word;
  into.lujvo.terms = TermsOfParts(into.lujvo.parts, a.Word.size());
  const ScoreTerms& t = into.lujvo.terms;
  into.lujvo.score =
      t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points;
  return true;
}

void CompareWithBest(Engine::State& s, SplitWord& into) {
  LongWord best;
  if (BestOfEntries(s, s.entries, best) && best.Score > into.lujvo.score && best.Word != into.lujvo.word) {
    into.best = best.Word;
    into.bestScore = best.Score;
    into.notes.push_back("not the best lujvo of its tanru: " + best.Word + " scores " +
                         std::to_string(best.Score) + ", " + into.lujvo.word + " " +
                         std::to_string(into.lujvo.score));
  }
}

std::optional<Error> SplitWithoutMeanings(Engine::State& s, std::string_view given, SplitWord& into,
                                          SplitOptions options) {
  if (!s.uses.split) return Error{"the engine was opened without split"};
  const std::string_view word = TrimBlanks(given);
  if (word.size() > MaxLujvoLetters)
    return Error{"Longer than " + std::to_string(MaxLujvoLetters) + " characters"};
  WorkingRecords& w = s.work;
  ClearVerdict(into);
  std::optional<Error> refused = SplitLikeTheMode(s, word);
  TypedWord typed;
  bool typedRead = false;
  // Only h, a pause, a comma or a character beyond ASCII can make the word
  // read as people type it another word of lojban letters.
  const bool readsAsTyped = std::all_of(word.begin(), word.end(), [](char c) {
    return c != 'h' && c != 'H' && c != '.' && c != ',' && static_cast<unsigned char>(c) < 0x80;
  });
  if (refused && !readsAsTyped) {
    // As people type it: curly apostrophes, h for ', pauses at the ends.
    typed = NormaliseTypedWord(word);
    typedRead = true;
    s.lowered.assign(word);
    for (char& c : s.lowered) c = ToLower(c);
    // The letters so read, when they differ, are what the mode's message is about.
    if (typed.Clean() && typed.Text != s.lowered && !typed.Text.empty() &&
        typed.Text.size() <= MaxLujvoLetters) {
      refused = SplitLikeTheMode(s, typed.Text);
    }
  }
  // A comma's syllable break is read by the word analysis alone (ta,u is
  // no tau): the mode, which reads the letters without it, does not decide
  // a lujvo so written.
  const bool breaks = typedRead && !typed.SyllableBreaks.empty();
  if (breaks && !refused && w.Tanru.Count >= 2) refused = Error{"Invalid form for lujvo"};
  if (!refused && w.Tanru.Count >= 2) {
    into.word.assign(word);
    FillBuilt(s, options.details, into.lujvo);
    FillTanru(w.Tanru, into.tanru);
    if (options.compareBest) {
      s.entries.resize(static_cast<std::size_t>(w.Tanru.Count));
      for (int i = 1; i <= w.Tanru.Count; ++i) {
        s.entries[static_cast<std::size_t>(i - 1)] = s.EntryOfRafsi(w.Tanru.Components[i].Rafsi[1].view());
      }
      CompareWithBest(s, into);
    }
    return std::nullopt;
  }
  // The rules built the word from its rafsi, and the dictionary lacks one
  // of them: a lujvo, which the word analysis would only read again.  Not
  // so when a "rafsi" holds a byte of a character beyond ASCII or a digit:
  // the mode's message would quote part of a character, or not say what is
  // wrong.
  if (refused && w.TypedWordScore > 0 && !HoldsByteAbove127OrDigit(word) && !breaks) {
    into.kind = Kind::Lujvo;
    return refused;
  }
  // Not a lujvo the mode reads: what the word analysis makes of it.
  if (!typedRead) typed = NormaliseTypedWord(word);
  EngineRafsi lookup(s);
  const WordAnalysis a = AnalyseWord(typed, s.lexicon.clusters, &lookup, s.Morphology());
  if (!refused) {
    // One rafsi: a gismu, its own rafsi, is split as it always was.
    if (a.Kind == WordKind::Gismu) {
      into.word.assign(word);
      FillBuilt(s, options.details, into.lujvo);
      FillTanru(w.Tanru, into.tanru);
      into.kind = Kind::Gismu;
      into.notes.push_back(Quoted(a.Word) +
                           " is a gismu, not a lujvo: its own rafsi, which stands only at "
                           "the end of a lujvo");
      return std::nullopt;
    }
    into.kind = KindOf(a.Kind);
    into.letters = a.Word;
    into.rafsiOf = a.RafsiOf;
    const std::int16_t owner = s.EntryOfRafsi(a.Word);
    if (a.RafsiOf.empty() || owner == 0) {
      return Error{Quoted(a.Word) + " is " + std::string(KindPhrase(KindOf(a.Kind))) + ", not a lujvo"};
    }
    const std::string keyword(s.Dict().Entry(owner).Keyword.view());
    const std::string whose = "a rafsi of " + a.RafsiOf + " (" + keyword + ")";
    if (a.Valid()) {
      return Error{Quoted(a.Word) + " is " + std::string(KindPhrase(KindOf(a.Kind))) + ", and " + whose +
                   ", not a lujvo: a lujvo has two rafsi or more"};
    }
    return Error{Quoted(a.Word) + " is " + whose +
                 ": a rafsi is no word of its own, it stands only inside a lujvo"};
  }
  into.kind = KindOf(a.Kind);
  into.letters = a.Word;
  into.rafsiOf = a.RafsiOf;
  if (a.Kind == WordKind::Cmevla) {
    // A name made of rafsi is read as a lujvo would be, and still refused.
    if (a.Parts.size() >= 2 && FillFromAnalysis(s, a, word, into)) {
      into.notes.push_back(Quoted(a.Word) + " is a name (cmevla) made of rafsi, not a lujvo");
    } else {
      into.lujvo.parts.clear();
      into.tanru.clear();
    }
  }
  if (a.Kind != WordKind::Lujvo) {
    // The mode's own message, unless it could show part of a character or
    // would not say what a digit is.
    if (HoldsByteAbove127OrDigit(word) && !a.Problems.empty()) return Error{a.Problems.front().Message};
    return refused;
  }
  // A lujvo with a hyphen the rules do not put there, or of more rafsi
  // than the mode reads.  The mode's message stands unless the word splits
  // into rafsi the dictionary has.
  if (!FillFromAnalysis(s, a, word, into)) return refused;
  into.canonical = a.Canonical;
  if (!a.Canonical) into.canonicalForm = a.CanonicalForm;
  into.notes = a.Notes;
  if (options.compareBest) CompareWithBest(s, into);
  return std::nullopt;
}

// The rafsi a split was refused for: "Cannot find \"nun\" ..." -> nun.
[[gnu::cold]] std::string MissingRafsi(std::string_view message) {
  const std::size_t open = message.find('"');
  const std::size_t close = open == std::string_view::npos ? open : message.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  std::string rafsi(message.substr(open + 1, close - open - 1));
  for (char& c : rafsi) c = ToLower(c);
  return rafsi;
}

}  // namespace

std::optional<Error> Engine::Split(std::string_view word, SplitWord& into, SplitOptions options) {
  State& s = *state_;
  // What a refusal before the analysis leaves is not the last word's verdict.
  ClearVerdict(into);
  into.lujvo.listings.clear();
  std::optional<Error> error = SplitWithoutMeanings(s, word, into, options);
  if (error) {
    if (error->message.starts_with("Cannot find \"")) {
      // The rafsi read before the message is moved: arguments are evaluated in any order.
      const std::string rafsi = MissingRafsi(error->message);
      error->message = WithCmavoHint(std::move(error->message), rafsi, true);
    }
    return error;
  }
  if (s.glossary) FillListings(&*s.glossary, into.lujvo.word, into.lujvo.listings);
  return std::nullopt;
}

std::string RefusalMessage(const Error& error, const SplitWord& refused) {
  const bool otherKind = refused.kind != Kind::NotAWord && refused.kind != Kind::Lujvo;
  // A lone rafsi is named by the engine itself; the translate mode's
  // messages do not say what a word is.
  if (!otherKind || error.message.starts_with(Quoted(refused.letters) + " is ")) return error.message;
  std::string message =
      Quoted(refused.letters) + " is " + std::string(KindPhrase(refused.kind)) + ", not a lujvo";
  if (!refused.rafsiOf.empty())
    message += ", and a rafsi of " + refused.rafsiOf + ": a lujvo has two rafsi or more";
  return message;
}

}  // namespace kv::words
