// What the page asks of the engine, each answer one JSON text: the library
// surface for splitting and making, the glossary for what the words mean,
// the dictionary's entries for completing what is typed.  The page never
// sees a rule: it shows what these answers hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/glossary.h"
#include "words/words.h"

namespace kv::web {

// The words of a tanru as the page takes them: separated by '+' when the
// text holds one (for keywords with blanks: "soak up + dog"), else by blanks.
std::vector<std::string_view> WordsOfTanru(std::string_view text);

class PageEngine {
 public:
  // The dictionary (RAFDATA.ENG's format) and the glossary at these paths;
  // the error names the file that failed and why.
  static words::Result<PageEngine> Open(const std::string& dictionaryPath, const std::string& glossaryPath);

  // Each answer is JSON text and stays valid until the next call.
  //   {"word", "kind", "lujvo": {"word", "score", "parts": [{"rafsi", "form", "hyphen"}],
  //    "terms": {"length": {"count", "points"}, "apostrophes", "hyphens", "rafsiForms",
  //    "vowels"}}, "tanru": [{"keyword", "gismu"}], "listed", "canonical", "canonicalForm",
  //    "best": {"word", "score"} or null, "notes": [...]}  or  {"word", "error", "kind"}
  // A name made of rafsi is split too, with the kind "cmevla"; the best
  // lujvo of the word's tanru is named when the word is not it.
  const std::string& Split(std::string_view word);
  //   {"word", "letters", "kind", "parts": [{"text", "shape", "hyphen", "gismu", "keyword",
  //    "pauseBefore"}], "problems": [{"rule", "message", "position" or null}], "mended",
  //    "mendedKind", "words": [...], "canonical", "canonicalForm", "score", "best": {"word",
  //    "score"} or null, "rafsiOf", "experimental", "notes": [...]}  or  {"word", "error"}
  // A position is of a letter in "letters"; null for a rule about the whole word.
  const std::string& Check(std::string_view word);
  //   {"input", "cmevla", "given": [...], "tanru": [...], "formed", "formedText",
  //    "lujvo": [{..., "listed"}]}  or  {"input", "cmevla", "given", "error"}
  // The best list of them (names ending in a consonant, for cmevla); formed
  // has every digit, and formedText the same as a text, for a reader that
  // keeps only 53 bits of a number.
  const std::string& Make(std::string_view tanru, std::size_t list = 32, bool cmevla = false);
  // One line for each line of tanru: the best lujvo, TAB, its score, TAB,
  // how many were formed; or "error", TAB, the message.  Blank lines give
  // blank lines, so that answers line up with the questions.
  const std::string& MakeMany(std::string_view lines);
  //   {"word", "gloss": {"kind": "gismu"|"cmavo", "keyword", "hint", "selmaho",
  //    "definition", "notes"} or null, "lujvo": [{"tanru", "definition", "places"}],
  //    "rafsi": [{"rafsi", "form"}]}   (the rafsi the dictionary gives a gismu or cmavo)
  const std::string& Define(std::string_view word);
  //   [{"keyword", "gismu"}] in the dictionary's order
  const std::string& Entries() const { return entries_; }
  //   ["word", ...]: every lujvo the glossary lists, once each, in its order
  const std::string& ListedLujvo() const { return listed_; }

 private:
  // A gismu or cmavo of the dictionary, in small letters, and its rafsi with their forms.
  struct WordRafsi {
    std::string word;
    std::vector<words::Part> rafsi;
  };

  PageEngine(words::Engine engine, Glossary glossary, std::string entries, std::string listed,
             std::vector<WordRafsi> rafsi)
      : engine_(std::move(engine)),
        glossary_(std::move(glossary)),
        entries_(std::move(entries)),
        listed_(std::move(listed)),
        rafsi_(std::move(rafsi)) {}

  words::Engine engine_;
  Glossary glossary_;
  std::string entries_;
  std::string listed_;
  std::vector<WordRafsi> rafsi_;
  std::string out_;
  words::SplitWord split_;
  words::Ranking ranking_;
  std::vector<std::string_view> tanru_;
};

}  // namespace kv::web
