#include "morphology/cmevla.h"

#include "morphology/rafsi_shapes.h"

namespace kv {

char NameHyphen(const ClusterTables& tables, std::uint8_t form, char lastLetter, char nextFirst) {
  if (form == FormCVCC || form == FormCCVC) return 'y';
  if (form == FormCVC && InPairSet(tables.Probes.ForbiddenPairs, lastLetter, nextFirst)) return 'y';
  return '\0';
}

std::size_t ForbiddenNameSequence(std::string_view name) {
  for (std::size_t q = 0; q < name.size(); ++q) {
    const std::string_view rest = name.substr(q);
    if (!rest.starts_with("la") && !rest.starts_with("doi")) continue;
    // A name follows a pause or one of la, lai, la'i, doi: only after a
    // consonant can such a word not be heard as the end of one of those.
    if (q == 0 || !IsLojbanConsonant(name[q - 1])) return q;
  }
  return std::string_view::npos;
}

std::optional<std::vector<LongWordPart>> SplitCmevla(const ClusterTables& tables, std::string_view name,
                                                     NameRules rules) {
  std::optional<std::vector<LongWordPart>> parts = ReadRafsiWord(tables, name, WordEnd::Consonant);
  if (!parts) return std::nullopt;
  for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
    const LongWordPart& part = (*parts)[i];
    const char wanted =
        NameHyphen(tables, part.Form, part.Rafsi.At1(part.Rafsi.size()), (*parts)[i + 1].Rafsi.At1(1));
    if (part.Hyphen != wanted) return std::nullopt;
  }
  if (rules.ForbidLaDoi && ForbiddenNameSequence(name) != std::string_view::npos) return std::nullopt;
  return parts;
}

}  // namespace kv
