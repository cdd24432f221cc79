// korvantelix's word work as a library, for every face of the program but
// the full-screen one: a lujvo split into its rafsi and read back as its
// tanru, the lujvo (or names) of a tanru formed and ranked, and any word
// checked for what kind of lojban word it is.  Every call returns values (or
// an error whose message is whole); nothing of the engine's own records
// shows here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "words/meanings.h"
#include "words/result.h"

namespace kv {
class TextFile;
}

namespace kv::words {

// The shape of a rafsi: its code in the dictionary and how it is written
// ("CVC", "CV'V", "CCVCV", ...; "?" for a code outside 1 to 8).
struct Form {
  int code = 0;
  std::string_view name = "?";
};

// What a rafsi of a form adds to the score of a lujvo.
struct FormScoring {
  Form form;
  int weight = 0;  // the rafsi forms term
  int vowels = 0;
  bool apostrophe = false;  // counts in the apostrophes term
};

// The eight forms, codes 1 to 8 in order.
std::span<const FormScoring> ScoredForms();

// A rafsi as it stands in a lujvo, and the hyphen written after it ("" for none).
struct Part {
  std::string rafsi;
  Form form;
  std::string hyphen;
};

// A word of a tanru as the dictionary holds it: its English keyword (in
// capitals) and its gismu or cmavo (in small letters).
struct Entry {
  std::string keyword;
  std::string gismu;
};

// One term of a score: what is counted and the points it gives.
struct Term {
  int count = 0;
  int points = 0;
};

// The score is the sum of the points:
//   1000 * (32 - length) + 500 * apostrophes + 100 * (5 - hyphens)
//   + 10 * rafsi forms + vowels
struct ScoreTerms {
  Term length;
  Term apostrophes;
  Term hyphens;
  Term rafsiForms;
  Term vowels;
};

struct Lujvo {
  std::string word;
  int score = 0;
  std::vector<Part> parts;  // one per word of the tanru, in order
  ScoreTerms terms;
  // Where the official list has the lujvo, each of its listings; filled only
  // by an engine that uses a glossary (see UseGlossary).
  std::vector<Listing> listings;
};

// The kinds of lojban word.
enum class Kind { Gismu, Lujvo, Fuhivla, Cmevla, Cmavo, CmavoCompound, NotAWord };

// "gismu", "lujvo", "fu'ivla", "cmevla", "cmavo", "cmavo compound", "no lojban word".
std::string_view KindName(Kind kind);
// The same in a sentence: "a gismu", "a lujvo", "a fu'ivla", "a name
// (cmevla)", "a cmavo", "a compound of cmavo", "no lojban word".
std::string_view KindPhrase(Kind kind);

// A word split into its rafsi: the lujvo they make as written (the word, in
// small letters, its apostrophes however typed read as ') and the tanru its
// rafsi read back as.
struct SplitWord {
  std::string word;  // as given, without the blanks around it
  Lujvo lujvo;       // its score is the word's own, hyphens as written
  std::vector<Entry> tanru;
  Kind kind = Kind::Lujvo;  // Gismu for a gismu, which is its own one rafsi
  // Whether it holds just the hyphens the rules require; the same rafsi so
  // written when it does not (an r, n or y that is not needed).
  bool canonical = true;
  std::string canonicalForm;
  // When asked for (SplitOptions): the best lujvo of the same tanru, when
  // the word is not it; empty else.
  std::string best;
  int bestScore = 0;
  std::vector<std::string> notes;  // in plain words: what it is, what is not canonical
  // When Split refuses the word, what it is instead, when the word analysis
  // knows: its kind (NotAWord when it does not), the letters as read, the
  // word whose rafsi the whole text is; and for a name made of two rafsi
  // or more that the dictionary has, its rafsi and tanru as a lujvo's,
  // with a note that it is a name.
  std::string letters;
  std::string rafsiOf;
};

// The message of a split refused, for a reader: the engine's own, unless
// it does not say what kind of word the refused one is; then that.
std::string RefusalMessage(const Error& error, const SplitWord& refused);

struct SplitOptions {
  bool compareBest = true;  // form the tanru and name its best lujvo (costs a make)
  // Each rafsi's form and hyphen and the score's terms, besides the rafsi
  // and the score: without them, a lujvo's parts hold their rafsi only.
  bool details = true;
};

// A rule that a word breaks.
struct Problem {
  std::string rule;          // a short fixed name: "impermissible-cluster", "tosmabru", ...
  std::string message;       // the rule, in plain words
  std::size_t position = 0;  // of the letter in Checked::letters it is about, unless whole
  bool whole = false;        // about the word as a whole
};

// A rafsi of a lujvo or name, or one cmavo of a compound.
struct Piece {
  std::string text;          // "ger", "zdani", "nai"
  std::string shape;         // "CVC", "CV'V", ...; for a cmavo "CV", "CVV", "V", "Cy", ...
  std::string hyphen;        // after it as written: "", "y", "r" or "n"
  std::string gismu;         // whose rafsi it is, when the dictionary has it (small letters)
  std::string keyword;       // that word's keyword
  bool pauseBefore = false;  // a cmavo written after a pause inside the compound
};

// What a word is.
struct Checked {
  std::string word;     // as given, without the blanks around it
  std::string letters;  // as read: small letters, ' for every apostrophe, pauses inside kept
  Kind kind = Kind::NotAWord;
  std::vector<Piece> parts;       // a lujvo's or name's rafsi, a compound's cmavo
  std::vector<Problem> problems;  // why it is no word; empty for a word
  std::string mended;             // a word close to it, when one is known
  Kind mendedKind = Kind::NotAWord;
  std::vector<std::string> words;  // the words it falls apart into, if it does
  // A lujvo: whether it holds just the hyphens the rules require, and the
  // same rafsi so written.
  bool canonical = true;
  std::string canonicalForm;
  // A lujvo whose rafsi the dictionary has: its score as written, and the
  // best lujvo of its tanru with its score when the word is not that one.
  int score = 0;
  std::string best;
  int bestScore = 0;
  std::string rafsiOf;        // the word whose rafsi the whole text is, if any
  bool experimental = false;  // a cmavo of a form kept for experiment
  std::vector<std::string> notes;

  [[nodiscard]] bool Valid() const { return kind != Kind::NotAWord; }
};

// What a word means: a gismu or cmavo with its gloss and rafsi; a listed
// lujvo with its listings; a lujvo, listed or not, with its parts.
struct Definition {
  std::string word;                // as given, without the blanks around it
  std::optional<Gloss> gloss;      // the word is a gismu or a cmavo
  std::vector<std::string> rafsi;  // of that gismu or cmavo, as the dictionary has them
  std::vector<Listing> listings;   // the word is a lujvo of the official list
  // Not tried for a gismu or cmavo: the word split as a lujvo, and the
  // gloss of each word of its tanru (none for a word the glossary lacks).
  std::optional<SplitWord> split;
  std::vector<std::optional<Gloss>> parts;
};

// The lujvo of a tanru: how many the rules form, and the best of them, best
// first, equal scores in the order they were formed.
struct Ranking {
  std::vector<Entry> tanru;  // a rafsi given in the tanru: its entry, or empty texts
  std::uint64_t formed = 0;  // past 2^64 - 1 it stays there
  std::vector<Lujvo> lujvo;  // the names, for MakeOptions::cmevla
};

// The same best lujvo as their texts and scores only: what a list of them
// printed needs, without the parts, terms and tanru of a Ranking, and
// filled again and again without allocating.
struct RankedWords {
  struct Word {
    std::uint32_t start = 0;  // in letters
    std::uint32_t length = 0;
    int score = 0;
  };
  std::uint64_t formed = 0;
  std::vector<Word> words;
  std::vector<char> letters;  // the words one after another; may hold more than they use

  [[nodiscard]] std::string_view Text(const Word& w) const { return {letters.data() + w.start, w.length}; }
};

struct MakeOptions {
  std::size_t list = 32;  // how many of the best to give
  bool all = false;       // every one (refused for a tanru that forms more than MaxAll)
  bool cmevla = false;    // names that end in a consonant, instead of lujvo
  bool details = true;    // each word's parts and score terms, besides its text and score
  static constexpr std::uint64_t MaxAll = 100000;
};

// Choices where the rules of the community and of the book part.
struct Rules {
  // The book lets la, lai and doi stand in a name only after a consonant.
  // Names written with a pause before them (as lojbanists write them) do
  // not need that rule, and it is off unless asked for.
  bool bookNames = false;
};

// The calls an engine is opened for; each needs an index of its own.
struct Uses {
  bool split = true;
  bool make = true;
};

// The engine on one dictionary.  It keeps the records of its last call to
// reuse them: one call at a time.
class Engine {
 public:
  // A dictionary file (RAFDATA.ENG's format) named by its path, or one
  // already named and read through a TextFile; the error says what failed:
  // "File error 2. File not found", ...
  static Result<Engine> Open(const std::string& path, Uses uses = {});
  static Result<Engine> Open(TextFile& file, std::string_view name, Uses uses = {});

  // What is odd in the dictionary, though it loaded: keywords out of order
  // (a keyword may then not be found), rafsi of no known form; one sentence
  // for each kind, none for a dictionary as the program makes them.
  [[nodiscard]] const std::vector<std::string>& Warnings() const;

  Engine(Engine&&) noexcept;
  Engine& operator=(Engine&&) noexcept;
  ~Engine();

  void SetRules(Rules rules);

  // A lujvo, in any case, of at most 80 characters, typed as people type it
  // (see Check); one with an r, n or y that is not needed is split too, and
  // said not to be canonical.  A gismu is split as its own one rafsi and
  // said to be a gismu; a lone rafsi, or any word that is not a lujvo, is
  // refused, a rafsi with whose it is.
  Result<SplitWord> Split(std::string_view word, SplitOptions options = {});
  // The same into a result of the caller's, whose buffers are reused; the
  // error, or nothing when the word was split (see SplitWord for what it
  // holds of a word refused).
  std::optional<Error> Split(std::string_view word, SplitWord& into, SplitOptions options = {});

  // What kind of lojban word a text of at most MaxCheckLetters characters
  // is, as people type it: curly and modifier apostrophes (’ ‘ ʼ) and h
  // between vowels read as ', capitals folded, pauses (.) at either end
  // taken off.  Its parts, and for what is no word the rules it breaks and
  // a mended form.  Needs the engine opened for split.
  Result<Checked> Check(std::string_view given);
  static constexpr std::size_t MaxCheckLetters = 200;

  // A tanru of any number of words (two at least, one for names), each an
  // English keyword or a gismu (or cmavo) of the dictionary, in any case, or
  // a rafsi written with its dashes: -lat- (this rafsi), lat- (it begins
  // the tanru), -kerlo (it ends it); a word that is both a keyword and a
  // gismu is the keyword.
  Result<Ranking> Make(std::span<const std::string_view> words, const MakeOptions& options = {});
  Result<Ranking> Make(std::initializer_list<std::string_view> words, const MakeOptions& options = {});
  std::optional<Error> Make(std::span<const std::string_view> given, Ranking& into,
                            const MakeOptions& options = {});
  // The texts and scores only (MakeOptions::details has no say here).
  std::optional<Error> Make(std::span<const std::string_view> given, RankedWords& into,
                            const MakeOptions& options = {});

  // Reads a glossary (GLOSSARY.ENG's format): from then on Split and Make
  // into a Ranking give each lujvo its listings, and Define can be called.
  // The error names the file and what is wrong with it.
  std::optional<Error> UseGlossary(const std::string& path);
  [[nodiscard]] bool HasGlossary() const;

  // A gismu, cmavo or lujvo (in any case, a pause dot before it allowed):
  // what the glossary says it means.  A lujvo is split, so the engine must
  // be opened for split.  An error for a word that is no gismu, cmavo or
  // listed lujvo and does not split, or without a glossary.
  Result<Definition> Define(std::string_view word);

  // What an engine holds; opaque to its callers.
  struct State;

 private:
  explicit Engine(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace kv::words
