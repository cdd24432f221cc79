/*
 * Turns typed words into the parts from which a tanru's lujvo are formed. A word without outer
 * dashes goes to the caller's source and brings back its whole list of rafsi, while a dashed one
 * becomes a part holding that rafsi alone, its form taken from the source or, failing that, from
 * its letters. Parsing stops at the first word refused, leaving the words before it in place next
 * to the error text.
 */
#include "morphology/rafsi_notation.h"

#include "base/text_utils.h"
#include "morphology/rafsi_string.h"

namespace kv {

std::vector<TanruPart> ParsedTanru::Parts() const {
  std::vector<TanruPart> parts;
  parts.reserve(Words.size());
  for (const TanruWord& w : Words) parts.push_back(w.Part);
  return parts;
}

ParsedTanru ParseTanruWords(const ClusterTables& tables, std::span<const std::string_view> words,
                            const TanruWordSource& source) {
  ParsedTanru parsed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool dashBefore = word.starts_with('-');
    // A lone "-" counts as a dash before only, so the two removals below never take more letters
    // than the word has.
    const bool dashAfter = word.size() > 1 && word.ends_with('-');
    TanruWord taken;
    if (!dashBefore && !word.ends_with('-')) {
      std::optional<TanruPart> part = source.RafsiOfWord(word);
      if (!part) {
        parsed.Error = "Cannot find " + Quoted(word) + " in the dictionary";
        return parsed;
      }
      taken.Text = std::string(word);
      taken.Part = std::move(*part);
      parsed.Words.push_back(std::move(taken));
      continue;
    }
    std::string_view letters = word;
    if (dashBefore) letters.remove_prefix(1);
    if (dashAfter) letters.remove_suffix(1);
    std::string rafsi;
    for (const char c : letters) rafsi.push_back(ToLower(c));
    // The length is tested before a Text5 is built from the letters, and a dash left inside, as in
    // "-la-t-", refuses the word.
    if (rafsi.empty() || rafsi.size() > Text5::Capacity || rafsi.find('-') != std::string::npos) {
      parsed.Error = Quoted(word) + " is not a rafsi";
      return parsed;
    }
    taken.Place =
        dashBefore && dashAfter ? RafsiPlace::Anywhere : (dashAfter ? RafsiPlace::First : RafsiPlace::Last);
    // A single word passes both place tests, being first and last at once.
    if (taken.Place == RafsiPlace::First && i != 0) {
      parsed.Error = Quoted(word) + " can only begin the tanru";
      return parsed;
    }
    if (taken.Place == RafsiPlace::Last && i + 1 != words.size()) {
      parsed.Error = Quoted(word) + " can only end the tanru";
      return parsed;
    }
    std::uint8_t form = FormEmpty;
    // An entry's form wins over the letters, so a rafsi the source knows is taken even where its
    // shape would be refused.
    if (const std::optional<std::uint8_t> known = source.FormOfRafsi(rafsi)) {
      taken.KnownRafsi = true;
      form = *known;
    } else {
      form = FormOfLetters(tables, rafsi);
      if (form == FormEmpty) {
        parsed.Error = Quoted(word) + " is not a rafsi";
        return parsed;
      }
    }
    // The Text5 is made before the string is moved into Text on the next line.
    taken.Part.push_back(PartRafsi{Text5(rafsi), form});
    taken.Text = std::move(rafsi);
    parsed.Words.push_back(std::move(taken));
  }
  return parsed;
}

}  // namespace kv
