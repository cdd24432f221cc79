#include "morphology/cmevla.h"

#include "morphology/rafsi_string.h"
#include "morphology/word_letters.h"

namespace kv {

char NameHyphen(const ClusterTables& tables, std::uint8_t form, char lastLetter, char nextFirst) {
  if (form == FormCVCC || form == FormCCVC) return 'y';
  if (form == FormCVC && InPairSet(tables.Probes().ForbiddenPairs, lastLetter, nextFirst)) return 'y';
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
  if (rules.ForbidLaDoi && ForbiddenNameSequence(name) != std::string_view::npos) return std::nullopt;
  // The lenient readings: a name may hold the three consonants a lujvo may
  // not (bandjan); every other fault breaks a rule of the name's hyphens.
  for (const RafsiReading& reading : ReadRafsiString(name, tables, RafsiStringEnd::Consonant, true)) {
    std::vector<LongWordPart> parts;
    bool fits = true;
    for (std::size_t i = 0; i < reading.Pieces.size() && fits; ++i) {
      const RafsiPiece& piece = reading.Pieces[i];
      const char written = piece.Hyphen.empty() ? '\0' : piece.Hyphen[0];
      if (i + 1 < reading.Pieces.size()) {
        const JunctionFault fault = reading.Faults[i];
        const char wanted =
            NameHyphen(tables, FormOfShape(piece.Shape), piece.Text.back(), reading.Pieces[i + 1].Text[0]);
        fits = written == wanted && (fault == JunctionFault::None || fault == JunctionFault::ForbiddenTriple);
      }
      parts.push_back(LongWordPart{Text5(piece.Text), FormOfShape(piece.Shape), 0, written});
    }
    if (fits) return parts;
  }
  return std::nullopt;
}

}  // namespace kv
