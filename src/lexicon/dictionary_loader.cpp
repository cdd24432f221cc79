#include "lexicon/dictionary_loader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "base/text_utils.h"
#include "lexicon/file_errors.h"

namespace kv {

namespace {

std::uint8_t FormCode(char column) {
  return (column >= '0' && column <= '9') ? static_cast<std::uint8_t>(column - '0') : 0;
}

// Columns first.. of the line, at most width of them, as a substring takes them.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
  if (first > line.size()) return {};
  return line.substr(first - 1, width);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// N bytes from c on, all of which exist.
template <std::size_t N>
std::array<char, N> BytesAt(const char* c) {
  std::array<char, N> bytes;
  std::memcpy(bytes.data(), c, N);
  return bytes;
}

// The length of the first count bytes without their trailing blanks.
template <std::size_t N>
std::size_t TrimmedLength(const std::array<char, N>& bytes, std::size_t count) {
  while (count > 0 && IsBlank(bytes[count - 1])) --count;
  return count;
}

// The columns (no more than the field holds) in capitals, without
// their trailing blanks.  The blanks are found in the line, the capitals
// made in a full-width array, and the array copied into the field whole.
template <std::size_t N>
void AssignCapitals(ShortString<N>& field, std::string_view columns) {
  const std::string_view text = WithoutTrailingBlanks(columns);
  const std::size_t length = std::min(text.size(), N);
  std::array<char, N> bytes{};
  for (std::size_t k = 0; k < length; ++k) bytes[k] = ToUpper(text[k]);
  field.AssignPrefix(bytes, length);
}

void FillFromLine(GismuEntry& entry, std::string_view line) {
  if (line.size() >= 30) {
    // Every column up to the last form code is there: each field is a copy
    // of fixed width, with no need to measure it against the line's end.
    const char* c = line.data();
    AssignCapitals(entry.Keyword, line.substr(30, 20));
    AssignCapitals(entry.Gismu, line.substr(0, 5));
    entry.Rafsi[1].AssignPrefix(BytesAt<5>(c + 6), 3);
    entry.Rafsi[2].AssignPrefix(BytesAt<5>(c + 10), 3);
    const std::array<char, 5> third = BytesAt<5>(c + 14);
    entry.Rafsi[3].AssignPrefix(third, TrimmedLength(third, 4));
    entry.Rafsi[4].AssignPrefix(BytesAt<5>(c + 19), 4);
    entry.Rafsi[5].AssignPrefix(BytesAt<5>(c + 24), 5);
    entry.Form[1] = FormCode(c[9]);
    entry.Form[2] = FormCode(c[13]);
    entry.Form[3] = FormCode(c[18]);
    entry.Form[4] = FormCode(c[23]);
    entry.Form[5] = FormCode(c[29]);
    return;
  }
  AssignCapitals(entry.Keyword, Columns(line, 31, 20));
  AssignCapitals(entry.Gismu, Columns(line, 1, 5));
  entry.Rafsi[1] = Columns(line, 7, 3);
  entry.Rafsi[2] = Columns(line, 11, 3);
  entry.Rafsi[3] = WithoutTrailingBlanks(Columns(line, 15, 4));
  entry.Rafsi[4] = Columns(line, 20, 4);
  entry.Rafsi[5] = Columns(line, 25, 5);
  const auto column = [&](std::size_t at) { return at <= line.size() ? line[at - 1] : '\0'; };
  entry.Form[1] = FormCode(column(10));
  entry.Form[2] = FormCode(column(14));
  entry.Form[3] = FormCode(column(19));
  entry.Form[4] = FormCode(column(24));
  entry.Form[5] = FormCode(column(30));
}

// The load, each entry tallied when a tally is given.
std::optional<std::string> Load(Dictionary& dictionary, std::int16_t capacity, TextFile& file,
                                std::string_view fileName, DictionaryTally* tally) {
  if (tally != nullptr) *tally = {};
  // The table never holds more than its fixed capacity, whatever the caller asks.
  const std::int16_t limit = std::clamp<std::int16_t>(capacity, 0, DictionaryCapacity);
  dictionary.Entries.clear();
  dictionary.Entries.reserve(static_cast<std::size_t>(limit));

  file.SetName(fileName);
  if (auto error = TakeFileError(file)) return error;
  file.Open();
  if (auto error = TakeFileError(file)) return error;

  bool tooMany = false;
  const bool endTestsPassed = file.ReadLines([&](std::string_view line) {
    // One line too many: storing it would pass the table's end.
    tooMany = dictionary.Count() >= limit;
    if (!tooMany) {
      FillFromLine(dictionary.Entries.emplace_back(), line);
      if (tally != nullptr) TallyEntry(dictionary, dictionary.Count(), *tally);
    }
    return !tooMany;
  });
  // The end test has no message of its own: it only fails on a file that
  // is not open, which the checks above have already ruled out.
  if (!endTestsPassed) {
    file.TakeResult();
    return std::string();
  }
  if (auto error = TakeFileError(file)) return error;
  if (tooMany) {
    file.Close();
    file.TakeResult();
    std::string message = "Too many lines in ";
    message += fileName;
    message += " - the dictionary holds at most ";
    message += std::to_string(limit);
    message += ".";
    return message;
  }

  file.Close();
  return TakeFileError(file);
}

}  // namespace

std::optional<std::string> LoadDictionary(Dictionary& dictionary, std::int16_t capacity, TextFile& file,
                                          std::string_view fileName) {
  return Load(dictionary, capacity, file, fileName, nullptr);
}

std::optional<std::string> LoadDictionary(Dictionary& dictionary, std::int16_t capacity, TextFile& file,
                                          std::string_view fileName, DictionaryTally& tally) {
  return Load(dictionary, capacity, file, fileName, &tally);
}

}  // namespace kv
