/*
 * Decides what kind of word a typed text is; for one that is none, it says which rules are broken
 * and, where it can, which spelling would do. Analyser::Analyse first deals with foreign
 * characters, stray apostrophes and pauses, then goes by the letters: a final consonant leads to
 * the name rules, two consonants side by side to the brivla rules, the rest to the cmavo rules.
 * The tests of whether a brivla falls apart call one another on ever shorter ends of the word and
 * share two caches. A mended spelling is analysed in full before it is offered.
 */
#include "morphology/word_analysis.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/text_utils.h"
#include "morphology/rafsi_string.h"
#include "morphology/word_letters.h"

namespace kv {

namespace {

using Breaks = std::vector<std::size_t>;

bool HasBreak(const Breaks& breaks, std::size_t offset) {
  return std::find(breaks.begin(), breaks.end(), offset) != breaks.end();
}

bool HasConsonantPair(std::string_view w) {
  // Written as k + 1 < size because size - 1 would wrap around for an empty text.
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    if (IsLojbanConsonant(w[k]) && IsLojbanConsonant(w[k + 1])) return true;
  }
  return false;
}

// Two consonants side by side once the hyphen y is taken out: what sets
// a brivla apart from a compound of cmavo ("nunynau", not "nu ny nau").
bool HasClusterIgnoringY(std::string_view w) {
  // "nunynau" becomes "nunnau", whose nn is a pair. An apostrophe is kept, so letters on its two
  // sides still do not touch.
  std::string letters;
  for (const char c : w) {
    if (c != 'y') letters.push_back(c);
  }
  return HasConsonantPair(letters);
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " + ") + w;
  return text;
}

// The position is an offset in the analysed word, not in the text as typed; the false at the end
// says that the problem has a place.
WordProblem Problem(std::string rule, std::string message, std::size_t position) {
  return {std::move(rule), std::move(message), position, false};
}

// The true at the end marks a problem of the word as a whole, so the position 0 points at no
// letter.
WordProblem WholeProblem(std::string rule, std::string message) {
  return {std::move(rule), std::move(message), 0, true};
}

// The letter classes of a text: C, V, y and ', as the book writes shapes.
std::string ShapeOfLetters(std::string_view text) {
  // Anything that is neither consonant nor vowel is copied, so y, the apostrophe and a pause stand
  // for themselves: "slinku'i" gives CCVCCV'V.
  std::string shape;
  for (const char c : text) shape.push_back(IsLojbanConsonant(c) ? 'C' : IsLojbanVowel(c) ? 'V' : c);
  return shape;
}

// ---------------------------------------------------------------- cmavo

struct CmavoPiece {
  std::string Text;
  // Counted in the whole word with its pauses: in "lo.ui" the piece ui starts at 3.
  std::size_t Start = 0;
  bool PauseBefore = false;
};

// Each consonant, each pause and the start begin a cmavo; the pauses are
// no part of any.
std::vector<CmavoPiece> CmavoPieces(std::string_view w) {
  std::vector<CmavoPiece> pieces;
  // Remembers a pause until the next letter, which then begins a piece. Doubled pauses count as
  // one, and a pause at the end begins nothing.
  bool pause = false;
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (w[k] == '.') {
      pause = true;
      continue;
    }
    // A vowel after a letter word such as cy begins a cmavo of its own.
    const bool afterLetterWord = !pieces.empty() && pieces.back().Text.size() == 2 &&
                                 IsLojbanConsonant(pieces.back().Text[0]) && pieces.back().Text[1] == 'y' &&
                                 IsLojbanVowel(w[k]);
    if (pieces.empty() || pause || IsLojbanConsonant(w[k]) || afterLetterWord)
      pieces.push_back({"", k, pause});
    // Vowels, y and apostrophes join the piece that is open. The first letter has opened one by
    // now, so back() is valid, and no piece is ever left empty.
    pieces.back().Text.push_back(w[k]);
    pause = false;
  }
  return pieces;
}

bool IsLetterWord(std::string_view piece) {
  return piece.size() == 2 && IsLojbanConsonant(piece[0]) && piece[1] == 'y';
}

// Whatever is not a consonant counts as a vowel here, y included.
bool StartsWithVowel(std::string_view piece) { return !piece.empty() && !IsLojbanConsonant(piece[0]); }

// The vowels of one syllable of a cmavo, a fu'ivla or a name: one vowel,
// or two that may share a syllable in that kind of word.
bool VowelGroupAllowed(std::string_view group, bool name) {
  // A single vowel or y passes in any kind of word. Groups of three or more are refused below,
  // which makes VowelRunProblems divide them.
  if (group.size() == 1) return true;
  if (group.size() != 2) return false;
  if (IsDiphthong(group[0], group[1]) || IsGlidePair(group[0], group[1])) return true;
  // Names alone may also hold iy and uy in one syllable.
  return name && group[1] == 'y' && (group[0] == 'i' || group[0] == 'u');
}

// The problems of the vowels of a text: every run of vowels that no
// apostrophe, pause or syllable break divides.  With mended, the text
// with the divider (an apostrophe, or in cmavo a pause) put wherever a run
// had to be divided.
std::vector<WordProblem> VowelRunProblems(std::string_view w, std::size_t offset, const Breaks& breaks,
                                          bool name, std::string_view kind, std::string* mended,
                                          char divider = '\'') {
  // w may be a part of the word, such as the vowels of one cmavo. The offset says where it begins,
  // because breaks and the reported positions count from the start of the whole word while k
  // counts from the start of w.
  std::vector<WordProblem> problems;
  std::string out;
  std::size_t k = 0;
  while (k < w.size()) {
    if (!IsVowelOrY(w[k])) {
      out.push_back(w[k++]);
      continue;
    }
    // A comma ends the run here, so the vowels on its two sides are judged as two groups and need
    // no apostrophe.
    std::size_t end = k + 1;
    while (end < w.size() && IsVowelOrY(w[end]) && !HasBreak(breaks, offset + end)) ++end;
    const std::string_view run = w.substr(k, end - k);
    if (!VowelGroupAllowed(run, name)) {
      std::string letters;
      for (const char c : run) letters += (letters.empty() ? "" : ", ") + std::string(1, c);
      // One problem for the whole run, placed at its first vowel, however many dividers the run
      // turns out to need.
      problems.push_back(Problem("vowel-pair",
                                 "the vowels " + letters + " may not share a syllable in " +
                                     std::string(kind) +
                                     (divider == '.' ? ": a pause (.) or an apostrophe (') goes between them"
                                                     : ": an apostrophe (') or a comma goes between them"),
                                 offset + k));
      // Divided from the left into the groups the kind allows.
      std::size_t at = 0;
      while (at < run.size()) {
        // Takes two vowels when they may share a syllable, else one, so the loop always moves on.
        // With oi allowed and ao not, "aoi" gives a, then oi, and is mended to "a'oi".
        const std::size_t take = at + 1 < run.size() && VowelGroupAllowed(run.substr(at, 2), name) ? 2 : 1;
        if (at > 0) out.push_back(divider);
        out.append(run.substr(at, take));
        at += take;
      }
    } else {
      out.append(run);
    }
    k = end;
  }
  if (mended != nullptr) *mended = out;
  return problems;
}

// What ReadCmavo finds out about a run of cmavo. The run is sound when problems is empty, and only
// then do its callers use the pieces; otherwise they turn to the problems and the mended text.
struct CmavoReading {
  std::vector<CmavoPiece> pieces;
  std::vector<WordProblem> problems;
  std::string mended;  // with the pauses and apostrophes the problems ask for
  // Set by any one piece of such a form and not cleared by the others, so it speaks for the whole
  // compound.
  bool experimental = false;
};

// The vowels of one cmavo: groups divided by apostrophes, y alone (by,
// .y.) or as y'y.
void CheckCmavoVowels(const CmavoPiece& piece, const Breaks& breaks, CmavoReading& reading,
                      std::string& out) {
  // The piece must hold at least one letter, as those of CmavoPieces do. What is left after the
  // leading consonant is judged alone, and its mended form is appended to out.
  const std::string_view text = piece.Text;
  const std::size_t lead = IsLojbanConsonant(text[0]) ? 1 : 0;
  const std::string_view vowels = text.substr(lead);
  out.append(text.substr(0, lead));
  if (vowels.find('y') != std::string_view::npos) {
    // A plain y passes with or without the consonant, but y'y only without one: "by" and "y'y" are
    // allowed, "by'y" is not.
    const bool allowed = vowels == "y" || (lead == 0 && vowels == "y'y");
    if (!allowed) {
      reading.problems.push_back(Problem("y-misplaced",
                                         "y stands in a cmavo only after one consonant (by, cy) or as .y. "
                                         "and y'y",
                                         piece.Start + lead));
    }
    // Copied as typed: no mend is tried for a misplaced y.
    out.append(vowels);
    return;
  }
  std::string mended;
  // The divider is a pause here, since the parts can stand as cmavo of their own: "baoi", where ao
  // may not share a syllable, is mended to "ba.oi".
  std::vector<WordProblem> problems =
      VowelRunProblems(vowels, piece.Start + lead, breaks, false, "a cmavo", &mended, '.');
  reading.problems.insert(reading.problems.end(), problems.begin(), problems.end());
  out += mended;
  const auto vowelCount =
      std::count_if(vowels.begin(), vowels.end(), [](char c) { return IsLojbanVowel(c); });
  // Counts vowels without y or apostrophes. Three, as in "la'o'e", or two after x, as in "xo'e",
  // mark the experimental forms; "xu" with its one vowel is an ordinary cmavo.
  if (vowelCount >= 3 || (lead == 1 && text[0] == 'x' && vowelCount == 2)) reading.experimental = true;
}

CmavoReading ReadCmavo(std::string_view w, const Breaks& breaks) {
  // Builds the mended text in the same pass that finds the problems, so each pause or apostrophe a
  // message asks for is put into out at that point. An empty text gives no pieces and no problems.
  CmavoReading reading;
  reading.pieces = CmavoPieces(w);
  std::string out;
  for (std::size_t k = 0; k < reading.pieces.size(); ++k) {
    const CmavoPiece& piece = reading.pieces[k];
    const bool afterLetterWord = k > 0 && IsLetterWord(reading.pieces[k - 1].Text);
    if (k > 0) {
      bool pause = piece.PauseBefore;
      if (!pause && StartsWithVowel(piece.Text)) {
        // Without a pause, CmavoPieces starts a piece with a vowel only after a letter word.
        // "cyibu" splits into cy, i and bu, and is mended to "cy.ibu".
        reading.problems.push_back(Problem(
            "pause-needed",
            Quoted(piece.Text) + " begins with a vowel, so a pause (.) goes before it even inside a compound",
            piece.Start));
        pause = true;
      } else if (!pause && afterLetterWord && !IsLetterWord(piece.Text)) {
        // "bylo" is mended to "by.lo", while "bycy" needs no pause because cy is a letter word
        // too.
        reading.problems.push_back(Problem("pause-needed",
                                           Quoted(reading.pieces[k - 1].Text) +
                                               " names a letter, so a pause (.) follows it unless another "
                                               "such word does",
                                           piece.Start));
        pause = true;
      }
      if (pause) out.push_back('.');
    }
    // Comes after the pause is written, because this call appends the letters of the piece to the
    // same text.
    CheckCmavoVowels(piece, breaks, reading, out);
  }
  reading.mended = out;
  return reading;
}

// ---------------------------------------------------------------- words

// One analysis at a time: the answers about parts of the word, kept so
// that each part is judged once however many ways lead to it.
class Analyser {
 public:
  Analyser(const ClusterTables& tables, const RafsiLookup* lookup, MorphologyOptions options)
      : tables_(tables), lookup_(lookup), options_(options) {}

  WordAnalysis Analyse(const TypedWord& typed);

 private:
  // Judging a text as a word of a stream (no pauses, no breaks).
  bool ValidBrivla(const std::string& w);
  bool ValidGismu(std::string_view w) const;
  bool ValidLujvo(const std::string& w);
  bool ValidCmavo(std::string_view piece) const;
  bool ReadsAsWords(const std::string& w, std::size_t from, bool afterLetterWord,
                    std::vector<std::string>* words);
  bool FallsApart(const std::string& w, std::vector<std::string>* words);
  bool Slinkuhi(const std::string& w) const;
  std::vector<WordProblem> FuhivlaProblems(const std::string& w, const Breaks& breaks, bool firstOnly,
                                           std::vector<std::string>* words, std::string* mended);

  // The analyses of a whole typed word by its form.
  void AnalyseName(WordAnalysis& a, const Breaks& breaks);
  void AnalyseCmavo(WordAnalysis& a, const Breaks& breaks);
  void AnalyseBrivla(WordAnalysis& a, const Breaks& breaks);
  void AnalyseLujvo(WordAnalysis& a, const RafsiReading& reading);
  void DiagnoseLujvo(WordAnalysis& a, const RafsiReading& reading, bool strict);
  bool AnalysePaused(WordAnalysis& a, const Breaks& breaks);

  void SetParts(WordAnalysis& a, const std::vector<RafsiPiece>& pieces) const;
  std::string WordOf(std::string_view rafsi) const;
  void OfferMend(WordAnalysis& a, const std::string& mended);
  static std::string RafsiList(const std::vector<RafsiPiece>& pieces);

  // Borrowed, as is the lookup below, so both must outlive the analyser.
  const ClusterTables& tables_;
  // Null when there is no dictionary. The words are then judged by their form alone, and notes
  // about missing rafsi or gismu are left out.
  const RafsiLookup* lookup_;
  MorphologyOptions options_;
  // The verdicts of ValidBrivla by the text judged, failures included.
  std::map<std::string, bool> brivla_;
  // Keyed by the end of the word still to be read and by whether a letter word stands before it,
  // since the same letters may read as words after lo and not after by.
  std::map<std::pair<std::string, bool>, std::vector<std::string>> streams_;  // empty: no reading
};

std::string Analyser::WordOf(std::string_view rafsi) const {
  // No lookup and no word found both come out empty here. A caller for which the difference
  // matters tests lookup_ itself, as SetParts does.
  return lookup_ == nullptr ? std::string() : lookup_->WordOfRafsi(rafsi);
}

std::string Analyser::RafsiList(const std::vector<RafsiPiece>& pieces) {
  std::string text;
  for (const RafsiPiece& p : pieces) text += (text.empty() ? "" : " ") + p.Text;
  return text;
}

bool Analyser::ValidGismu(std::string_view w) const {
  if (w.size() != 5) return false;
  // The shape is looked at only once ShapeOfRafsi has accepted the letters. Five letters of the
  // right pattern are not enough, as the clusters must pass the tables too.
  RafsiShape shape{};
  return ShapeOfRafsi(w, tables_, shape) && IsFiveLetter(shape);
}

bool Analyser::ValidCmavo(std::string_view piece) const {
  // Read without syllable breaks, as a word in a stream. Asking for exactly one piece refuses both
  // the empty text and a compound such as "lonu".
  const CmavoReading reading = ReadCmavo(piece, {});
  return reading.pieces.size() == 1 && reading.problems.empty();
}

bool Analyser::ValidLujvo(const std::string& w) {
  // A reading as rafsi is not enough: "tosmabru" reads as tos and mabru, yet it is refused because
  // it falls apart into to and smabru.
  if (!ClusterInFirstFive(w)) return false;
  if (ReadRafsiString(w, tables_, RafsiStringEnd::Vowel, false).empty()) return false;
  return !FallsApart(w, nullptr);
}

bool Analyser::ValidBrivla(const std::string& w) {
  // The length test also protects back() from an empty text. A brivla ends in a vowel, so a text
  // ending in y or in a consonant stops here, before the cache is asked.
  if (w.size() < 3 || !IsLojbanVowel(w.back()) || !HasClusterIgnoringY(w)) return false;
  const auto known = brivla_.find(w);
  if (known != brivla_.end()) return known->second;
  const std::string shape = ShapeOfLetters(w);
  bool valid = false;
  // Five letters of these two patterns are judged as a gismu and nothing else: one with a bad
  // cluster is not tried again as a lujvo or a fu'ivla.
  if (shape == "CVCCV" || shape == "CCVCV") {
    valid = ValidGismu(w);
  } else if (!ReadRafsiString(w, tables_, RafsiStringEnd::Vowel, false).empty()) {
    valid = ValidLujvo(w);
  } else {
    // The caller needs only a yes or no, so the search stops at the first problem.
    valid = FuhivlaProblems(w, {}, true, nullptr, nullptr).empty();
  }
  // Stored after the tests, which may have come back to this method. That recursion ends because
  // FallsApart takes at least one letter off the front before the rest is judged as words.
  brivla_[w] = valid;
  return valid;
}

// Whether w from `from` on reads as one or more words with no pause
// between them: each after the first begins with a consonant, and a
// letter word such as by is followed only by another.  The stress of a
// word written without capitals falls on its last syllable but one, so a
// brivla, whose stress falls so, can only be the last word of the run:
// only cmavo can stand before it.
bool Analyser::ReadsAsWords(const std::string& w, std::size_t from, bool afterLetterWord,
                            std::vector<std::string>* words) {
  // An empty rest is no reading, so callers that have reached the end of the word must test for
  // that themselves, as the cmavo branch below does.
  if (from >= w.size() || !IsLojbanConsonant(w[from])) return false;
  // Every word that begins with two consonants begins with a pair that may.
  if (from + 1 < w.size() && IsLojbanConsonant(w[from + 1]) && !PairInitial(tables_, w[from], w[from + 1]))
    return false;
  // The key holds the letters and not the offset, because the cache also serves calls made for
  // other texts, in which the same offset means something else.
  const std::pair<std::string, bool> key{w.substr(from), afterLetterWord};
  const auto known = streams_.find(key);
  if (known != streams_.end()) {
    // An empty list is a remembered failure, so the return value comes from the list and not from
    // the key being there.
    if (words != nullptr) *words = known->second;
    return !known->second.empty();
  }
  std::vector<std::string> found;
  // A cmavo: the consonant and the vowels up to the next consonant.
  if (from + 1 < w.size() && !IsLojbanConsonant(w[from + 1])) {
    // The piece runs up to the next consonant and takes in y and apostrophes: in "ku'ilo" it is
    // "ku'i", and lo is left for the recursive call.
    std::size_t end = from + 1;
    while (end < w.size() && !IsLojbanConsonant(w[end])) ++end;
    const std::string piece = w.substr(from, end - from);
    const bool letterWord = IsLetterWord(piece);
    std::vector<std::string> rest;
    if (ValidCmavo(piece) && (!afterLetterWord || letterWord) &&
        (end == w.size() || ReadsAsWords(w, end, letterWord, &rest))) {
      // The rest is appended only after it has read as words to its very end, so found holds a
      // complete reading or nothing.
      found.push_back(piece);
      found.insert(found.end(), rest.begin(), rest.end());
    }
  }
  // All that is left is tried as one brivla when no reading that begins with a cmavo was found. It
  // takes the rest whole, since no word can follow a brivla in the run.
  if (found.empty() && !afterLetterWord && ValidBrivla(key.first)) found.push_back(key.first);
  streams_[key] = found;
  if (words != nullptr) *words = found;
  return !found.empty();
}

// A brivla falls apart when its first letters are a cmavo and the rest
// reads as words: "to" + "smabru", "sai" + "sarji", "lo" + "spageti".
bool Analyser::FallsApart(const std::string& w, std::vector<std::string>* words) {
  // A cmavo has at most one consonant, at its front, so none can come off a word that begins with
  // two.
  if (w.size() < 2 || (IsLojbanConsonant(w[0]) && IsLojbanConsonant(w[1]))) return false;
  std::size_t end = 1;
  while (end < w.size() && !IsLojbanConsonant(w[end])) ++end;
  const std::string first = w.substr(0, end);
  std::vector<std::string> rest;
  // When end reaches the size, the word is a single piece with nothing after it, and that is not
  // falling apart. For "tosmabru" end is 2: to is a cmavo, and smabru is then read from offset 2.
  if (end == w.size() || !ValidCmavo(first) || !ReadsAsWords(w, end, IsLetterWord(first), &rest))
    return false;
  // The list is written only on success, so a caller can take an empty one to mean that the word
  // holds together.
  if (words != nullptr) {
    *words = {first};
    words->insert(words->end(), rest.begin(), rest.end());
  }
  return true;
}

// With a CV cmavo in front, a fu'ivla must not read as a lujvo: "pa" +
// "slinku'i" would be the lujvo pas-lin-ku'i.
bool Analyser::Slinkuhi(const std::string& w) const {
  // The test concerns words that begin with a consonant; one with a vowel in front passes it.
  if (w.empty() || !IsLojbanConsonant(w[0])) return false;
  return !ReadRafsiString("pa" + w, tables_, RafsiStringEnd::Vowel, false).empty();
}

std::vector<WordProblem> Analyser::FuhivlaProblems(const std::string& w, const Breaks& breaks, bool firstOnly,
                                                   std::vector<std::string>* words, std::string* mended) {
  // Runs from the single letters to the word as a whole, and the later tests count on the earlier
  // ones. The words list gets the parts of a word that falls apart, and mended the text with its
  // vowels divided; either may be null.
  std::vector<WordProblem> problems;
  // With firstOnly, each stage returns as soon as one problem is known, which spares ValidBrivla
  // the tests that recurse into other words.
  const auto done = [&] { return firstOnly && !problems.empty(); };
  const std::size_t y = w.find('y');
  if (y != std::string::npos) {
    problems.push_back(
        Problem("y-in-brivla",
                "y stands in a brivla only as a hyphen after a rafsi that ends in a consonant, "
                "and never in a fu'ivla",
                y));
    if (done()) return problems;
  }
  std::vector<WordProblem> vowels = VowelRunProblems(w, 0, breaks, false, "a fu'ivla", mended);
  // With a y in the word the vowel problems are left out: y takes part in the vowel runs, so they
  // would mostly repeat the fault reported above.
  if (y == std::string::npos) problems.insert(problems.end(), vowels.begin(), vowels.end());
  if (done()) return problems;
  std::size_t lead = 0;  // the consonants the word begins with
  while (lead < w.size() && IsLojbanConsonant(w[lead])) ++lead;
  // At most one problem is reported for each starting letter, the gravest first: a pair barred
  // everywhere, then a barred triple, then a pair that may not begin a word. The last applies
  // inside the leading consonants only: in "spraile" lead is 3, so sp and pr are tested.
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    if (!IsLojbanConsonant(w[k]) || !IsLojbanConsonant(w[k + 1])) continue;
    const std::string pair = w.substr(k, 2);
    if (!PairPermissible(tables_, w[k], w[k + 1])) {
      problems.push_back(
          Problem("impermissible-cluster", Quoted(pair) + " may not stand together in any word", k));
    } else if (k + 2 < w.size() && IsLojbanConsonant(w[k + 2]) &&
               TripleForbidden(tables_, w[k], w[k + 1], w[k + 2])) {
      problems.push_back(Problem("impermissible-cluster",
                                 Quoted(w.substr(k, 3)) + " may not stand together in any word", k));
    } else if (k + 1 < lead && !PairInitial(tables_, w[k], w[k + 1])) {
      problems.push_back(Problem("initial-cluster",
                                 Quoted(pair) +
                                     " may not begin a word: in the consonants a fu'ivla begins with, "
                                     "each two side by side must be a pair that may begin one",
                                 k));
    }
    if (done()) return problems;
  }
  if (!ClusterInFirstFive(w)) {
    problems.push_back(WholeProblem("no-cluster-in-first-five",
                                    "a brivla has two consonants side by side within its first five letters "
                                    "(y and ' not counted)"));
    if (done()) return problems;
  }
  std::size_t syllables = 0;
  for (std::size_t k = 0; k < w.size(); ++k) {
    // A syllable begins at a vowel with no vowel directly before it, or at a comma. An apostrophe
    // parts vowels, so "ku'i" has two, while "spai" with its one run has one.
    if (IsVowelOrY(w[k]) && (k == 0 || !IsVowelOrY(w[k - 1]) || HasBreak(breaks, k))) ++syllables;
  }
  if (syllables < 2) {
    problems.push_back(WholeProblem("too-short",
                                    "a brivla has at least two syllables: its stress falls on the "
                                    "last but one"));
    if (done()) return problems;
  }
  // The tests below judge a word of sound letters; one whose only fault is
  // a late cluster is told how it falls apart.
  const bool lateCluster = problems.size() == 1 && problems.front().Rule == "no-cluster-in-first-five";
  if (!problems.empty() && !lateCluster) return problems;
  // Left out for a late cluster, for which the parts it falls into say more than this test would.
  if (!lateCluster && Slinkuhi(w)) {
    problems.push_back(WholeProblem("slinkuhi", "after a cmavo such as pa it would read as the lujvo pa" + w +
                                                    " (the slinku'i test): a fu'ivla may not"));
    if (done()) return problems;
  }
  std::vector<std::string> pieces;
  if (FallsApart(w, &pieces)) {
    problems.push_back(WholeProblem(
        "falls-apart", "it reads as the words " + JoinWords(pieces) + ": a cmavo falls off its front"));
    // Passed on besides the message so that AnalyseBrivla can list the separate words in its
    // result.
    if (words != nullptr) *words = pieces;
  }
  return problems;
}

void Analyser::SetParts(WordAnalysis& a, const std::vector<RafsiPiece>& pieces) const {
  // Replaces whatever parts were there. The false that ends each part means no pause before it,
  // since words with a pause inside do not come this way.
  a.Parts.clear();
  for (const RafsiPiece& p : pieces) {
    a.Parts.push_back({p.Text, std::string(ShapeName(p.Shape)), p.Hyphen, p.Start, WordOf(p.Text), false});
  }
  // Without a dictionary every Word is empty, which says nothing about the rafsi, so no notes are
  // made.
  if (lookup_ == nullptr) return;
  for (const WordPart& part : a.Parts) {
    if (part.Word.empty()) a.Notes.push_back("no word of the dictionary has the rafsi " + Quoted(part.Text));
  }
}

void Analyser::OfferMend(WordAnalysis& a, const std::string& mended) {
  // An unchanged text is no mend; stopping here also keeps the analysis below from being run on
  // the same word again.
  if (mended.empty() || mended == a.Word) return;
  // Read as typed, so that a pause the mend leaves at an end is one there,
  // as it is when the mended form is checked in turn.
  const TypedWord word = NormaliseTypedWord(mended);
  // The mend has to pass the same rules under the same options. One that repairs a fault but
  // leaves another is dropped, and a further mend found for it is not passed on.
  Analyser fresh(tables_, lookup_, options_);
  const WordAnalysis check = fresh.Analyse(word);
  if (!check.Valid()) return;
  a.Mended = mended;
  // The kind comes from the analysis of the mend, because the word as typed has none that counts.
  a.MendedKind = check.Kind;
}

// ---------------------------------------------------------------- names

void Analyser::AnalyseName(WordAnalysis& a, const Breaks& breaks) {
  // The mend is built in layers, each starting from the text the last one left: apostrophes
  // between vowels, then y between consonants, then the letters that would read as la, lai or doi.
  const std::string& w = a.Word;
  std::string withApostrophes;
  std::vector<WordProblem> problems = VowelRunProblems(w, 0, breaks, true, "a name", &withApostrophes);
  // The pairs, a y put between wherever one may not stand.  The three
  // consonants forbidden in brivla (ndj ndz ntc nts) are not: the book's
  // own names hold them (nederlants).
  std::string mended;
  for (std::size_t k = 0; k < withApostrophes.size(); ++k) {
    mended.push_back(withApostrophes[k]);
    if (k + 1 < withApostrophes.size() && IsLojbanConsonant(withApostrophes[k]) &&
        IsLojbanConsonant(withApostrophes[k + 1]) &&
        !PairPermissible(tables_, withApostrophes[k], withApostrophes[k + 1])) {
      mended.push_back('y');
    }
  }
  // The problems are looked for in the word itself and not in the mended text, whose added letters
  // would shift the positions.
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    if (IsLojbanConsonant(w[k]) && IsLojbanConsonant(w[k + 1]) && !PairPermissible(tables_, w[k], w[k + 1])) {
      problems.push_back(
          Problem("impermissible-cluster",
                  Quoted(w.substr(k, 2)) + " may not stand together: a name puts y between them", k));
    }
  }
  if (!options_.namesMayHoldLa) {
    std::string out;
    // Works on the text that already has its y put in, since a y before la takes away the
    // consonant that shielded it. "alan" becomes "alyn": the a is copied, la turns into ly, and n
    // follows.
    for (std::size_t k = 0; k < mended.size(); ++k) {
      const bool free = k == 0 || !IsLojbanConsonant(mended[k - 1]);
      const std::string_view rest = std::string_view(mended).substr(k);
      // Tested before la, which would otherwise match its first two letters and leave the i
      // behind.
      if (free && rest.substr(0, 3) == "lai") {
        out += "ly'i";
        k += 2;
      } else if (free && rest.substr(0, 2) == "la") {
        out += "ly";
        k += 1;
      } else if (free && rest.substr(0, 3) == "doi") {
        out += "do'i";
        k += 2;
      } else {
        out.push_back(mended[k]);
      }
    }
    for (std::size_t k = 0; k < w.size(); ++k) {
      // The same condition as free above, this time in the word as typed: a consonant just before
      // la, lai or doi makes it harmless.
      if (k > 0 && IsLojbanConsonant(w[k - 1])) continue;
      const std::string_view rest = std::string_view(w).substr(k);
      std::string found;
      if (rest.substr(0, 3) == "lai" || rest.substr(0, 3) == "doi") {
        found = std::string(rest.substr(0, 3));
      } else if (rest.substr(0, 2) == "la") {
        found = "la";
      }
      if (found.empty()) continue;
      problems.push_back(
          Problem("name-holds-la",
                  "a name may not hold " + Quoted(found) +
                      " unless a consonant stands just before it: it would read as the cmavo " + found +
                      " and a shorter name",
                  k));
    }
    mended = out;
  }
  if (std::none_of(w.begin(), w.end(), [](char c) { return IsVowelOrY(c); })) {
    problems.push_back(WholeProblem("too-short", "a name needs a vowel (or y) to be spoken"));
  }
  if (!problems.empty()) {
    a.Problems = problems;
    a.Notes.push_back("it ends in a consonant, so it can only be a name (cmevla)");
    // A single mend answers all the problems listed, so it is offered once, after every layer is
    // done.
    OfferMend(a, mended);
    return;
  }
  a.Kind = WordKind::Cmevla;
  // The word is already accepted as a name. From here on its rafsi are looked for only to fill the
  // parts and notes, and finding none changes nothing.
  std::vector<RafsiReading> readings = ReadRafsiString(w, tables_, RafsiStringEnd::Consonant, false, breaks);
  if (readings.empty()) {
    // A name is held only to its consonant pairs: the three consonants a
    // lujvo may not hold (ndj, ndz, ntc, nts) may stand at a junction.
    for (RafsiReading& r : ReadRafsiString(w, tables_, RafsiStringEnd::Consonant, true, breaks)) {
      // A reading counts when each of its junctions is sound or has the forbidden triple as its
      // fault; the first such reading is taken.
      const bool onlyTriples = std::all_of(r.Faults.begin(), r.Faults.end(), [](JunctionFault f) {
        return f == JunctionFault::None || f == JunctionFault::ForbiddenTriple;
      });
      if (onlyTriples) {
        readings.push_back(std::move(r));
        break;
      }
    }
  }
  if (!readings.empty()) {
    const std::vector<RafsiPiece>& pieces = readings.front().Pieces;
    // A single rafsi is worth telling only if the dictionary knows its word, because many short
    // names have that form by chance. Two or more are reported even without a dictionary.
    if (pieces.size() >= 2 || !WordOf(pieces.front().Text).empty()) {
      SetParts(a, pieces);
      a.Notes.push_back("a name made of the rafsi " + RafsiList(pieces));
    }
  }
  if (IsVowelOrY(w.front())) a.Notes.push_back("it begins with a vowel, so a pause (.) goes before it");
}

// ---------------------------------------------------------------- cmavo

void Analyser::AnalyseCmavo(WordAnalysis& a, const Breaks& breaks) {
  const CmavoReading reading = ReadCmavo(a.Word, breaks);
  if (!reading.problems.empty()) {
    // The problems go in before the mend is tried, and no kind is set on this path.
    a.Problems = reading.problems;
    OfferMend(a, reading.mended);
    return;
  }
  a.Kind = reading.pieces.size() == 1 ? WordKind::Cmavo : WordKind::CmavoCompound;
  a.Experimental = reading.experimental;
  // A single cmavo gets no parts, as its one part would be the word itself.
  if (a.Kind == WordKind::CmavoCompound) {
    for (const CmavoPiece& p : reading.pieces) {
      a.Parts.push_back({p.Text, ShapeOfLetters(p.Text), "", p.Start, "", p.PauseBefore});
    }
  }
  if (reading.experimental) a.Notes.push_back("a cmavo of a form kept for experimental use");
}

// ---------------------------------------------------------------- brivla

void Analyser::AnalyseLujvo(WordAnalysis& a, const RafsiReading& reading) {
  // The caller has made sure that the reading is strict and that the word does not fall apart.
  // What is left is to compare its hyphens with those the rules ask for.
  a.Kind = WordKind::Lujvo;
  SetParts(a, reading.Pieces);
  const std::vector<RequiredHyphen> required = RequiredHyphens(reading.Pieces, tables_);
  a.CanonicalForm = JoinRafsi(reading.Pieces, required);
  // A lujvo with a needless hyphen is still a lujvo: the difference makes notes and clears this
  // flag, but adds no problem.
  a.Canonical = a.CanonicalForm == a.Word;
  for (std::size_t k = 0; k < required.size(); ++k) {
    const std::string& typed = reading.Pieces[k].Hyphen;
    // Entry k of required is about the junction after piece k, so it is compared with the hyphen
    // typed after that same piece.
    if (typed == required[k].Letter) continue;
    if (required[k].Letter.empty()) {
      a.Notes.push_back("the hyphen " + typed + " after " + Quoted(reading.Pieces[k].Text) +
                        " is not needed: the canonical form is " + a.CanonicalForm);
    } else {
      a.Notes.push_back("the rules put the hyphen " + required[k].Letter + " after " +
                        Quoted(reading.Pieces[k].Text) + ": the canonical form is " + a.CanonicalForm);
    }
  }
}

// A reading of rafsi that is no lujvo: the junctions it had to overlook,
// and the hyphens the rules require that it lacks.
void Analyser::DiagnoseLujvo(WordAnalysis& a, const RafsiReading& reading, bool strict) {
  const std::vector<RafsiPiece>& pieces = reading.Pieces;
  const std::vector<RequiredHyphen> required = RequiredHyphens(pieces, tables_);
  // Fault k belongs to the junction between pieces k and k + 1, so a fault list must be shorter
  // than the list of pieces for the access below to hold.
  for (std::size_t k = 0; k < reading.Faults.size(); ++k) {
    const RafsiPiece& p = pieces[k];
    // The place just after the rafsi, where its hyphen goes. The cluster problems use at - 1, the
    // last letter of the rafsi, because that is where the cluster begins.
    const std::size_t at = p.Start + p.Text.size();
    const std::string next = pieces[k + 1].Text;
    switch (reading.Faults[k]) {
      case JunctionFault::None: break;
      case JunctionFault::LongRafsiWithoutY:
        a.Problems.push_back(
            Problem("long-rafsi-needs-y",
                    "the four-letter rafsi " + Quoted(p.Text) + " takes the hyphen y after it", at));
        break;
      case JunctionFault::ImpermissiblePair:
        a.Problems.push_back(Problem("impermissible-cluster",
                                     Quoted(std::string{p.Text.back(), next[0]}) +
                                         " may not stand together: the hyphen y goes between " +
                                         Quoted(p.Text) + " and " + Quoted(next),
                                     at - 1));
        break;
      case JunctionFault::ForbiddenTriple:
        a.Problems.push_back(Problem("impermissible-cluster",
                                     Quoted(std::string{p.Text.back(), next[0], next[1]}) +
                                         " may not stand together: the hyphen y goes between " +
                                         Quoted(p.Text) + " and " + Quoted(next),
                                     at - 1));
        break;
      case JunctionFault::HyphenRBeforeR:
        a.Problems.push_back(
            Problem("hyphen-letter", "before r the hyphen is n, not r: \"rr\" may not stand together", at));
        break;
      case JunctionFault::HyphenNNotBeforeR:
        a.Problems.push_back(
            Problem("hyphen-letter", "n is the hyphen only before r; elsewhere it is r", at));
        break;
    }
  }
  for (std::size_t k = 0; k < required.size(); ++k) {
    // Considers junctions that need a hyphen and have none. Only the two reasons for which the
    // fault switch has no case give a problem here.
    if (!pieces[k].Hyphen.empty() || required[k].Letter.empty()) continue;
    const std::size_t at = pieces[k].Start + pieces[k].Text.size();
    // The letters up to the end of this rafsi: "sai" in "saisarji", the part that would come off
    // as a cmavo.
    const std::string cmavo = a.Word.substr(0, at);
    if (required[k].Reason == HyphenReason::FirstCvv) {
      a.Problems.push_back(Problem("cvv-needs-hyphen",
                                   "a first rafsi of the form CVV takes the hyphen " + required[k].Letter +
                                       " unless one CCV rafsi alone follows it: without it " + Quoted(cmavo) +
                                       " falls off as a cmavo",
                                   at));
    } else if (required[k].Reason == HyphenReason::Tosmabru) {
      // For "tosmabru" the words are to and smabru, and the y belongs after tos, which gives
      // "tosymabru". When no such words are found, the message speaks of the word as "it".
      std::vector<std::string> words;
      FallsApart(a.Word, &words);
      a.Problems.push_back(Problem("tosmabru",
                                   (words.empty() ? std::string("it") : "it reads as " + JoinWords(words)) +
                                       " (the tosmabru failure): the hyphen y after " +
                                       Quoted(pieces[k].Text) + " keeps it one word",
                                   at));
      if (words.size() > 1) a.Words = words;
    }
  }
  for (std::size_t k = 0; k < required.size(); ++k) {
    if (pieces[k].Hyphen.empty() || !required[k].Letter.empty()) continue;
    // A needless hyphen is a note and not a problem, as it is for a word that passes as a lujvo.
    a.Notes.push_back("the hyphen " + pieces[k].Hyphen + " after " + Quoted(pieces[k].Text) +
                      " is not needed");
  }
  // A strict reading has no junction at fault, so if the hyphens explain nothing either, the
  // refusal must come from one of the two tests the caller made. They are repeated here to say
  // which.
  if (strict && a.Problems.empty()) {
    std::vector<std::string> words;
    if (!ClusterInFirstFive(a.Word)) {
      a.Problems.push_back(WholeProblem("no-cluster-in-first-five",
                                        "a brivla has two consonants side by side within its first five "
                                        "letters (y and ' not counted)"));
    }
    if (FallsApart(a.Word, &words)) {
      a.Problems.push_back(WholeProblem("falls-apart", "it reads as the words " + JoinWords(words)));
      a.Words = words;
    }
  }
  // The parts are filled although the word is refused; Analyse takes them as the sign that rafsi
  // were found and then prefers this diagnosis to the one for cmavo.
  SetParts(a, pieces);
  // Joining the same rafsi with the hyphens the rules require is the mend, so one text covers
  // missing, wrong and needless hyphens.
  OfferMend(a, JoinRafsi(pieces, required));
}

void Analyser::AnalyseBrivla(WordAnalysis& a, const Breaks& breaks) {
  const std::string& w = a.Word;
  if (w.back() == 'y') {
    a.Problems.push_back(
        WholeProblem("ends-in-y",
                     "a word with two consonants side by side ends in a vowel (a brivla) or in a "
                     "consonant (a name); y ends only cmavo such as by"));
    return;
  }
  // These two patterns are settled here in full, as in ValidBrivla: a gismu, or a fault in the one
  // cluster they have.
  if (ShapeOfLetters(w) == "CVCCV" || ShapeOfLetters(w) == "CCVCV") {
    if (ValidGismu(w)) {
      a.Kind = WordKind::Gismu;
      if (lookup_ != nullptr && WordOf(w).empty())
        a.Notes.push_back("of the form of a gismu, but no gismu of the dictionary");
      return;
    }
    // The pair is at 0 in CCVCV and at 2 in CVCCV; the second letter tells which. The place also
    // picks the rule, since a pair that begins a word has to meet the stricter one.
    const std::size_t at = IsLojbanConsonant(w[1]) ? 0 : 2;
    const std::string pair = w.substr(at, 2);
    if (at == 0) {
      a.Problems.push_back(Problem("initial-cluster", Quoted(pair) + " may not begin a word", 0));
    } else {
      a.Problems.push_back(
          Problem("impermissible-cluster", Quoted(pair) + " may not stand together in any word", 2));
    }
    return;
  }
  const std::vector<RafsiReading> strict = ReadRafsiString(w, tables_, RafsiStringEnd::Vowel, false, breaks);
  if (!strict.empty()) {
    // The tests that ValidLujvo makes, here with the reading kept, so that its rafsi can be shown
    // whether the word passes or not.
    if (ClusterInFirstFive(w) && !FallsApart(w, nullptr)) {
      AnalyseLujvo(a, strict.front());
    } else {
      DiagnoseLujvo(a, strict.front(), true);
    }
    return;
  }
  std::vector<std::string> words;
  std::string vowelsMended;
  // All the problems are gathered this time, along with the words it falls into and the text with
  // its vowels divided, as any of them may be needed below.
  std::vector<WordProblem> fuhivla = FuhivlaProblems(w, breaks, false, &words, &vowelsMended);
  std::vector<RafsiReading> lenient = ReadRafsiString(w, tables_, RafsiStringEnd::Vowel, true, breaks);
  // The reading with the fewest faults comes first, as the likeliest to be meant. The stable sort
  // leaves equal ones in the order they were found.
  std::stable_sort(lenient.begin(), lenient.end(), [](const RafsiReading& x, const RafsiReading& y) {
    return x.FaultCount() < y.FaultCount();
  });
  if (fuhivla.empty()) {
    a.Kind = WordKind::Fuhivla;
    if (!lenient.empty()) {
      const std::vector<RafsiPiece>& pieces = lenient.front().Pieces;
      // The word is a sound fu'ivla, but someone may have meant a lujvo and left out a hyphen, so
      // the note shows the form that would have.
      a.Notes.push_back("read as the rafsi " + RafsiList(pieces) + " it would be the lujvo " +
                        JoinRafsi(pieces, RequiredHyphens(pieces, tables_)));
    }
    return;
  }
  // A word whose only faults as a fu'ivla are the tests of a sound form
  // is taken as one; else a reading as rafsi, if any, is the closer.
  const bool soundFuhivla = std::all_of(fuhivla.begin(), fuhivla.end(), [](const WordProblem& p) {
    return p.Rule == "slinkuhi" || p.Rule == "falls-apart";
  });
  if (!lenient.empty() && !soundFuhivla) {
    DiagnoseLujvo(a, lenient.front(), false);
    // The problems stay those of the lujvo; the first one against a fu'ivla is added as a note, so
    // that the other reading is not lost.
    a.Notes.push_back("read as a fu'ivla: " + fuhivla.front().Message);
    return;
  }
  a.Problems = fuhivla;
  if (!words.empty()) a.Words = words;
  if (!lenient.empty()) {
    const std::vector<RafsiPiece>& pieces = lenient.front().Pieces;
    a.Notes.push_back("read as the rafsi " + RafsiList(pieces) + " it would be the lujvo " +
                      JoinRafsi(pieces, RequiredHyphens(pieces, tables_)));
  }
  const bool onlyVowels = std::all_of(fuhivla.begin(), fuhivla.end(),
                                      [](const WordProblem& p) { return p.Rule == "vowel-pair"; });
  // The vowel mend repairs nothing else, so it is offered when no other rule is broken. Such a
  // word has no lenient reading at this point, or the branch above would have returned.
  if (onlyVowels) OfferMend(a, vowelsMended);
  // Else the lujvo the rafsi would make, unless the dictionary lacks them.
  if (a.Mended.empty() && !lenient.empty()) {
    const std::vector<RafsiPiece>& pieces = lenient.front().Pieces;
    const bool known = std::all_of(pieces.begin(), pieces.end(), [&](const RafsiPiece& p) {
      // Without a dictionary no rafsi can be called unknown, so the mend is offered on its form
      // alone.
      return lookup_ == nullptr || !WordOf(p.Text).empty();
    });
    if (known) OfferMend(a, JoinRafsi(pieces, RequiredHyphens(pieces, tables_)));
  }
}

// ---------------------------------------------------------------- whole

// A pause inside: a compound of cmavo may hold one, anything else is
// several words.
bool Analyser::AnalysePaused(WordAnalysis& a, const Breaks& breaks) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  // Runs one step past the last letter so that the final segment is closed like the others.
  for (std::size_t k = 0; k <= a.Word.size(); ++k) {
    if (k == a.Word.size() || a.Word[k] == '.') {
      // Pauses next to each other, or at an end, part no letters.
      if (k > start) segments.push_back(a.Word.substr(start, k - start));
      start = k + 1;
    }
  }
  const bool allCmavo =
      !segments.empty() && std::all_of(segments.begin(), segments.end(), [](const std::string& s) {
        // Two consonants together or a consonant at the end rule out a cmavo: "lo.ui" passes,
        // "mi.klama" does not because of its kl. No segment is empty, so back() is valid.
        return !HasConsonantPair(s) && !IsLojbanConsonant(s.back());
      });
  if (allCmavo) {
    // The whole word goes on, pauses included, because the breaks and the positions in the
    // problems count from its start.
    AnalyseCmavo(a, breaks);
    return true;
  }
  a.Problems.push_back(
      Problem("pause-inside", "a pause (.) stands inside it, which makes it the words " + JoinWords(segments),
              a.Word.find('.')));
  // The segments are listed as they were cut; none of them is analysed here.
  a.Words = segments;
  return false;
}

WordAnalysis Analyser::Analyse(const TypedWord& typed) {
  WordAnalysis a;
  a.Word = typed.Text;
  for (const TypedWordFault& fault : typed.Faults) {
    // Turns the place in the typed text into one in the word: the first letter read from at or
    // after the fault. In "ab1c" From is 0, 1, 3, so a fault at 2 gives 2, the c.
    std::size_t at = 0;
    while (at < typed.From.size() && typed.From[at] < fault.Offset) ++at;
    a.Problems.push_back(Problem(
        "not-a-letter",
        Quoted(fault.Character) + " (character " + std::to_string(fault.Column) + ") " + fault.Message, at));
  }
  // The bad characters are missing from the text, so any further test would judge a word that
  // nobody typed.
  if (!a.Problems.empty()) return a;
  const std::string& w = a.Word;
  if (w.empty()) {
    a.Problems.push_back(WholeProblem("empty", "there is no letter to read"));
    return a;
  }
  std::string withoutStray;
  for (std::size_t k = 0; k < w.size(); ++k) {
    // Both neighbours must exist and be vowels or y. In "ba'" the apostrophe has nothing after it,
    // so it is reported and the mend tried is "ba".
    const bool between = k > 0 && k + 1 < w.size() && IsVowelOrY(w[k - 1]) && IsVowelOrY(w[k + 1]);
    if (w[k] != '\'' || between) {
      withoutStray.push_back(w[k]);
    } else {
      a.Problems.push_back(Problem("apostrophe", "an apostrophe stands only between two vowels", k));
    }
  }
  if (!a.Problems.empty()) {
    OfferMend(a, withoutStray);
    return a;
  }
  // Comes before the tests by letters, which expect a single word without pauses.
  if (w.find('.') != std::string::npos) {
    AnalysePaused(a, typed.SyllableBreaks);
    return a;
  }
  RafsiShape shape{};
  // Five-letter shapes are left out because they stand as words of their own, while the shorter
  // forms need the remarks at the end of this method.
  const bool rafsiForm = ShapeOfRafsi(w, tables_, shape) && !IsFiveLetter(shape);
  if (rafsiForm) a.RafsiOf = WordOf(w);
  // The last letter is asked first, since a name may hold two consonants together as well and
  // would otherwise be taken for a brivla.
  if (IsLojbanConsonant(w.back())) {
    AnalyseName(a, typed.SyllableBreaks);
  } else if (HasConsonantPair(w)) {
    AnalyseBrivla(a, typed.SyllableBreaks);
  } else {
    AnalyseCmavo(a, typed.SyllableBreaks);
    // Consonants parted only by y are a cmavo's letter words or a
    // brivla's hyphen; no word reads as both.
    if (!a.Valid() && HasClusterIgnoringY(w)) {
      // A separate result, so that the problems of the refused cmavo reading do not mix with those
      // of the brivla.
      WordAnalysis brivla;
      brivla.Word = w;
      AnalyseBrivla(brivla, typed.SyllableBreaks);
      // "nunynau" is refused as cmavo because nau follows the letter word ny without a pause, but
      // it reads as the rafsi nun and nau. When no rafsi are found either, the cmavo problems
      // stand.
      if (brivla.Valid() || !brivla.Parts.empty()) a = brivla;
    }
  }
  if (rafsiForm) {
    if (!a.RafsiOf.empty()) {
      a.Notes.push_back(Quoted(w) + " is also the " + std::string(ShapeName(shape)) + " rafsi of " +
                        a.RafsiOf + ", which stands only inside a lujvo");
      if (!a.Valid()) {
        // Put in front of the others, because being a rafsi explains the word better than the
        // rules it breaks as a word.
        a.Problems.insert(a.Problems.begin(),
                          WholeProblem("lone-rafsi", Quoted(w) + " is a rafsi of " + a.RafsiOf +
                                                         ": a rafsi is no word of its own, it stands only "
                                                         "inside a lujvo"));
      }
    } else if (lookup_ == nullptr && (!a.Valid() || a.Kind == WordKind::Cmevla)) {
      // With no dictionary the form is all that can be told, and a valid cmavo of the same form is
      // passed over in silence.
      a.Notes.push_back("it has the form of a " + std::string(ShapeName(shape)) + " rafsi");
    }
  }
  return a;
}

}  // namespace

std::string_view WordKindName(WordKind kind) {
  // Has no default, so that a compiler that warns about switches can point out a kind added later.
  // The empty text below answers a value outside the enumeration.
  switch (kind) {
    case WordKind::Gismu: return "gismu";
    case WordKind::Lujvo: return "lujvo";
    case WordKind::Fuhivla: return "fu'ivla";
    case WordKind::Cmevla: return "cmevla";
    case WordKind::Cmavo: return "cmavo";
    case WordKind::CmavoCompound: return "cmavo compound";
    case WordKind::NotAWord: return "no lojban word";
  }
  return "";
}

WordAnalysis AnalyseWord(const TypedWord& word, const ClusterTables& tables, const RafsiLookup* lookup,
                         MorphologyOptions options) {
  // A new analyser for each word: its caches do not outlast the call, so no result depends on the
  // words analysed before.
  Analyser analyser(tables, lookup, options);
  return analyser.Analyse(word);
}

WordAnalysis AnalyseTypedWord(std::string_view typed, const ClusterTables& tables, const RafsiLookup* lookup,
                              MorphologyOptions options) {
  return AnalyseWord(NormaliseTypedWord(typed), tables, lookup, options);
}

}  // namespace kv
