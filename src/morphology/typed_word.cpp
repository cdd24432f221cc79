/*
 * Reads typed text one UTF-8 character at a time into small letters, and keeps apart what those
 * letters cannot show: capitals, commas, and characters that are no part of a word.
 * NormaliseTypedWord trims the blanks, sorts each character, then hands the word to SettlePauses,
 * which takes out surplus full stops. That step shifts offsets, so it comes after the whole text
 * is read and rewrites the lists that point into Text. The values in From and in the faults point
 * into the typed text and stay as they are.
 */
#include "morphology/typed_word.h"

#include <algorithm>

#include "base/text_utils.h"
#include "morphology/utf8_text.h"
#include "morphology/word_letters.h"

namespace kv {

namespace {

bool IsTypedBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The apostrophes that phones and word processors put in place of '.
bool IsTypographicApostrophe(std::string_view character) {
  return character == "\xE2\x80\x99" || character == "\xE2\x80\x98" || character == "\xCA\xBC";
}

std::string FaultMessage(std::string_view character) {
  if (character.size() > 1) return "is not a lojban letter";
  const char c = character[0];
  if (c >= '0' && c <= '9') return "is a digit: lojban writes numbers as words";
  // Tested before the control characters, since tab and newline lie below 0x20 too and would get
  // the less helpful message.
  if (IsTypedBlank(c)) return "is a blank: give one word at a time";
  if (ToLower(c) == 'q' || ToLower(c) == 'w') return "is not a lojban letter";
  if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "is a control character";
  return "is not a lojban letter";
}

// Takes the full stops off both ends into the pause flags and makes each
// run of them inside one, keeping every offset list in step.
void SettlePauses(TypedWord& word) {
  std::string text;
  std::vector<std::size_t> from;
  // Maps each old offset to its new one, with one entry more for a comma after the last letter.
  // "..a..b." becomes "a.b", and the b moves from offset 5 to newOffset[5] = 2.
  std::vector<std::size_t> newOffset(word.Text.size() + 1, 0);
  std::size_t first = 0;
  while (first < word.Text.size() && word.Text[first] == '.') ++first;
  std::size_t last = word.Text.size();
  while (last > first && word.Text[last - 1] == '.') --last;
  word.PauseBefore = first > 0;
  word.PauseAfter = last < word.Text.size();
  for (std::size_t k = 0; k <= word.Text.size(); ++k) {
    newOffset[k] = text.size();
    if (k < first || k >= last) continue;
    if (word.Text[k] == '.' && !text.empty() && text.back() == '.') continue;
    text.push_back(word.Text[k]);
    from.push_back(word.From[k]);
  }
  std::vector<std::size_t> breaks;
  for (std::size_t b : word.SyllableBreaks) {
    const std::size_t at = newOffset[std::min(b, word.Text.size())];
    // A break counts only between two letters.
    if (at == 0 || at >= text.size() || text[at] == '.' || text[at - 1] == '.') continue;
    // newOffset never falls and the breaks come in order, so comparing with the last one is enough
    // to count a doubled comma once.
    if (breaks.empty() || breaks.back() != at) breaks.push_back(at);
  }
  std::vector<std::size_t> capitals;
  for (std::size_t c : word.Capitals) capitals.push_back(newOffset[c]);
  word.Text = std::move(text);
  word.From = std::move(from);
  word.SyllableBreaks = std::move(breaks);
  word.Capitals = std::move(capitals);
}

}  // namespace

bool TypedWord::BreakBefore(std::size_t offset) const {
  return std::find(SyllableBreaks.begin(), SyllableBreaks.end(), offset) != SyllableBreaks.end();
}

TypedWord NormaliseTypedWord(std::string_view typed) {
  TypedWord word;
  std::size_t begin = 0;
  std::size_t end = typed.size();
  while (begin < end && IsTypedBlank(typed[begin])) ++begin;
  while (end > begin && IsTypedBlank(typed[end - 1])) --end;

  std::size_t offset = begin;
  while (offset < end) {
    const std::string_view character = Utf8CharacterAt(typed, offset);
    const std::size_t at = offset;
    offset += character.size();
    const char c = character[0];
    if (character == "'" || IsTypographicApostrophe(character)) {
      word.Text.push_back('\'');
      word.From.push_back(at);
    } else if (character.size() == 1 && ToLower(c) == 'h') {
      // The letter before comes from Text, the one after from the typed bytes still to be read:
      // "aha" gives "a'a", while the h of "ha" has no vowel before it and is a fault.
      const bool vowelBefore = !word.Text.empty() && IsVowelOrY(word.Text.back());
      const bool vowelAfter = offset < end && IsVowelOrY(ToLower(typed[offset]));
      if (vowelBefore && vowelAfter) {
        word.Text.push_back('\'');
        word.From.push_back(at);
      } else {
        word.Faults.push_back(
            {at, Utf8Column(typed, at), std::string(character), "stands for ' only between two vowels"});
      }
    } else if (character.size() == 1 && IsLojbanLetter(ToLower(c))) {
      if (ToLower(c) != c) word.Capitals.push_back(word.Text.size());
      word.Text.push_back(ToLower(c));
      word.From.push_back(at);
    } else if (c == '.') {
      word.Text.push_back('.');
      word.From.push_back(at);
    } else if (c == ',') {
      // A comma puts no byte into Text, so the present size is the offset of the letter that comes
      // next.
      word.SyllableBreaks.push_back(word.Text.size());
    } else {
      word.Faults.push_back({at, Utf8Column(typed, at), std::string(character), FaultMessage(character)});
    }
  }
  SettlePauses(word);
  return word;
}

}  // namespace kv
