/*
 * Takes a tanru from typed texts to ranked lujvo: TakeKeywords fills the components, then either
 * generator looks up their rafsi and forms the words, with one shared error flag stopping the
 * later steps.
 */
#include "morphology/generation.h"

#include "base/text_utils.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"

namespace kv {

void TakeKeywords(std::span<const std::string_view> texts, TanruRecord& tanru, TurnError& error) {
  bool tooMany = false;
  for (std::string_view text : texts) {
    if (text.empty()) continue;
    // Count includes components already in the record: with 4 present and a limit of 6, the third
    // new text sets tooMany.
    if (tanru.Count >= MaxTanruComponents) {
      tooMany = true;
      continue;
    }
    ++tanru.Count;
    Text20& keyword = tanru.Components[tanru.Count].Keyword;
    keyword = text;
    // The bound is the stored keyword's size, since a text over 20 characters has been cut.
    for (std::size_t k = 0; k < keyword.size(); ++k) keyword[k] = ToUpper(keyword[k]);
  }
  if (tanru.Count == 0) {
    error.ErrorFlag = true;
    error.ErrorText = "No words entered";
  } else if (tanru.Count == 1) {
    error.ErrorFlag = true;
    error.ErrorText = "A lujvo must be made of more than one gismu";
  } else if (tooMany) {
    error.ErrorFlag = true;
    error.ErrorText = "A lujvo is made of at most 6 gismu";
  }
}

void GenerateLujvo(const Lexicon& lexicon, WorkingRecords& work, TurnError& error) {
  if (!error.ErrorFlag) FillFromKeywords(work.Tanru, lexicon.dictionary, error);
  // Tested again because the lookup may have raised the flag; the candidates and formed count then
  // stay as they were.
  if (!error.ErrorFlag) {
    FormAllLujvo(lexicon.clusters, work.Tanru, work.Candidates, work.TypedWord, work.TypedWordScore,
                 work.LujvoFormedCount);
  }
}

void GenerateLujvoFromWords(const Lexicon& lexicon, WorkingRecords& work, TurnError& error) {
  if (!error.ErrorFlag) FillFromWords(work.Tanru, lexicon.dictionary, lexicon.gismuIndex, error);
  if (!error.ErrorFlag) {
    FormAllLujvo(lexicon.clusters, work.Tanru, work.Candidates, work.TypedWord, work.TypedWordScore,
                 work.LujvoFormedCount);
  }
}

}  // namespace kv
