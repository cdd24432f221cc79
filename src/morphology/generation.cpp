#include "morphology/generation.h"

#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "shell/text_utils.h"

namespace kv {

void TakeKeywords(std::span<const std::string_view> texts, TanruRecord& tanru, bool& errorFlag,
                  Text80& errorText) {
  bool tooMany = false;
  for (std::string_view text : texts) {
    if (text.empty()) continue;
    if (tanru.Count >= MaxTanruComponents) {
      tooMany = true;
      continue;
    }
    ++tanru.Count;
    tanru.Components[static_cast<std::size_t>(tanru.Count)].Keyword = ToUpper(text);
  }
  if (tanru.Count == 0) {
    errorFlag = true;
    errorText = "No words entered";
  } else if (tanru.Count == 1) {
    errorFlag = true;
    errorText = "A lujvo must be made of more than one gismu";
  } else if (tooMany) {
    errorFlag = true;
    errorText = "A lujvo is made of at most 6 gismu";
  }
}

void GenerateLujvo(const ClusterTables& tables, const Dictionary& dictionary, TanruRecord& tanru,
                   CandidateList& candidates, const Text80& typedWord, std::int16_t& typedWordScore,
                   std::int16_t& lujvoFormedCount, bool& errorFlag, Text80& errorText) {
  if (!errorFlag) FillFromKeywords(tanru, dictionary, errorFlag, errorText);
  if (!errorFlag) FormAllLujvo(tables, tanru, candidates, typedWord, typedWordScore, lujvoFormedCount);
}

void GenerateLujvo(const ClusterTables& tables, const Dictionary& dictionary, const GismuIndex& gismuIndex,
                   TanruRecord& tanru, CandidateList& candidates, const Text80& typedWord,
                   std::int16_t& typedWordScore, std::int16_t& lujvoFormedCount, bool& errorFlag,
                   Text80& errorText) {
  if (!errorFlag) FillFromWords(tanru, dictionary, gismuIndex, errorFlag, errorText);
  if (!errorFlag) FormAllLujvo(tables, tanru, candidates, typedWord, typedWordScore, lujvoFormedCount);
}

}  // namespace kv
