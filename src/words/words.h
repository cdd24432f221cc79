// korvantelix's word work as a library, for every face of the program but
// the full-screen one: a lujvo split into its rafsi and read back as its
// tanru, and the lujvo of a tanru formed and ranked.  Every call returns
// values (or an error whose message is whole); nothing of the engine's own
// records shows here.
#pragma once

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

// A word split into its rafsi: the lujvo the rules build from them (which
// is the word, in small letters) and the tanru its rafsi read back as.
struct SplitWord {
  std::string word;  // as given, without the blanks around it
  Lujvo lujvo;
  std::vector<Entry> tanru;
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
  std::vector<Entry> tanru;
  int formed = 0;
  std::vector<Lujvo> lujvo;
};

// What Make gives: the count and each listed lujvo's word and score always;
// the tanru's entries and each lujvo's parts and score terms unless the
// caller only shows the ranking (then tanru and parts are empty, the terms 0).
struct MakeOptions {
  bool describe = true;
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

  // A lujvo, in any case, of at most 80 characters.
  Result<SplitWord> Split(std::string_view word);
  // The same into a result of the caller's, whose buffers are reused; the
  // error, or nothing when the word was split.
  std::optional<Error> Split(std::string_view given, SplitWord& into);

  // A tanru of 2 to 6 words, each an English keyword or a gismu (or cmavo)
  // of the dictionary, in any case; a word that is both is the keyword.
  Result<Ranking> Make(std::span<const std::string_view> words, MakeOptions options = {});
  Result<Ranking> Make(std::initializer_list<std::string_view> words, MakeOptions options = {});
  std::optional<Error> Make(std::span<const std::string_view> given, Ranking& into, MakeOptions options = {});

  // Reads a glossary (GLOSSARY.ENG's format): from then on Split and Make
  // give each lujvo its listings, and Define can be called.  The error
  // names the file and what is wrong with it.
  std::optional<Error> UseGlossary(const std::string& path);
  [[nodiscard]] bool HasGlossary() const;

  // A gismu, cmavo or lujvo (in any case, a pause dot before it allowed):
  // what the glossary says it means.  A lujvo is split, so the engine must
  // be opened for split.  An error for a word that is no gismu, cmavo or
  // listed lujvo and does not split, or without a glossary.
  Result<Definition> Define(std::string_view word);

 private:
  struct State;
  explicit Engine(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace kv::words
