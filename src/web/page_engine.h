// What the page asks of the engine, each answer one JSON text: the library
// surface for splitting and making, the glossary for what the words mean,
// the dictionary's entries for completing what is typed.  The page never
// sees a rule: it shows what these answers hold.
#pragma once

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
  //   {"word", "lujvo": {"word", "score", "parts": [{"rafsi", "form", "hyphen"}],
  //    "terms": {"length": {"count", "points"}, "apostrophes", "hyphens", "rafsiForms",
  //    "vowels"}}, "tanru": [{"keyword", "gismu"}], "listed"}  or  {"word", "error"}
  const std::string& Split(std::string_view word);
  //   {"input", "tanru": [...], "formed", "lujvo": [{..., "listed"}]}  or  {"input", "error"}
  const std::string& Make(std::string_view tanru);
  // One line for each line of tanru: the best lujvo, TAB, its score, TAB,
  // how many were formed; or "error", TAB, the message.  Blank lines give
  // blank lines, so that answers line up with the questions.
  const std::string& MakeMany(std::string_view lines);
  //   {"word", "gloss": {"kind": "gismu"|"cmavo", "keyword", "hint", "selmaho",
  //    "definition", "notes"} or null, "lujvo": [{"tanru", "definition", "places"}]}
  const std::string& Define(std::string_view word);
  //   [{"keyword", "gismu"}] in the dictionary's order
  const std::string& Entries() const { return entries_; }
  //   ["word", ...]: every lujvo the glossary lists, once each, in its order
  const std::string& ListedLujvo() const { return listed_; }

 private:
  PageEngine(words::Engine engine, Glossary glossary, std::string entries, std::string listed)
      : engine_(std::move(engine)),
        glossary_(std::move(glossary)),
        entries_(std::move(entries)),
        listed_(std::move(listed)) {}

  words::Engine engine_;
  Glossary glossary_;
  std::string entries_;
  std::string listed_;
  std::string out_;
  words::SplitWord split_;
  words::Ranking ranking_;
  std::vector<std::string_view> tanru_;
};

}  // namespace kv::web
