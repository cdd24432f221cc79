// Engine::UseGlossary and Define: what the words mean, from the glossary.
#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/glossary.h"
#include "words/engine_state.h"
#include "words/words.h"

namespace kv::words {

namespace {

// Functions marked cold run only for meanings and refusals: the compiler
// makes them small and keeps them apart from the code of every split and
// make, whose memory counts the executable's pages it touches.

[[gnu::cold]] std::optional<Gloss> GlossOf(const Glossary& glossary, std::string_view word) {
  std::optional<WordGloss> found = glossary.FindWord(word);
  if (!found) return std::nullopt;
  return Gloss{std::move(found->Word),    found->IsCmavo,
               std::move(found->Keyword), std::move(found->Hint),
               std::move(found->Selmaho), std::move(found->Definition),
               std::move(found->Notes)};
}

// The rafsi of the dictionary's entry for this gismu or cmavo, in the
// order of its slots.
[[gnu::cold]] std::vector<std::string> RafsiOfWord(const Dictionary& dictionary, std::string_view word) {
  std::vector<std::string> rafsi;
  if (word.size() > Text5::Capacity) return rafsi;
  const Text5 key = Text5(ToUpper(word).view());
  for (const GismuEntry& e : dictionary.Entries) {
    if (e.Gismu != key) continue;
    for (std::size_t k = 1; k <= RafsiSlotCount; ++k) {
      if (e.Form[k] != FormEmpty) rafsi.emplace_back(TrimRight(e.Rafsi[k]).view());
    }
    break;
  }
  return rafsi;
}

}  // namespace

[[gnu::cold]] std::optional<Error> Engine::UseGlossary(const std::string& path) {
  GlossaryReading reading = ReadGlossaryFile(path);
  if (!reading.glossary) return Error{std::move(reading.error)};
  state_->glossary = std::move(reading.glossary);
  return std::nullopt;
}

bool Engine::HasGlossary() const { return state_->glossary.has_value(); }

[[gnu::cold]] Result<Definition> Engine::Define(std::string_view word) {
  if (!state_->glossary) return Error{"the engine has no glossary"};
  const Glossary& glossary = *state_->glossary;
  Definition defined;
  defined.word.assign(TrimBlanks(word));
  defined.gloss = GlossOf(glossary, defined.word);
  if (defined.gloss) defined.rafsi = RafsiOfWord(state_->lexicon.dictionary, defined.gloss->word);
  std::string listed = defined.word;
  if (!listed.empty() && listed.front() == '.') listed.erase(0, 1);
  FillListings(&glossary, listed, defined.listings);
  if (defined.gloss) return defined;

  SplitWord split;
  if (auto error = Split(listed, split)) {
    if (!defined.listings.empty()) return defined;
    return Error{"Not a gismu, cmavo or listed lujvo; as a lujvo: " + error->message};
  }
  defined.parts.reserve(split.tanru.size());
  for (const Entry& part : split.tanru) defined.parts.push_back(GlossOf(glossary, part.gismu));
  defined.split = std::move(split);
  return defined;
}

}  // namespace kv::words
