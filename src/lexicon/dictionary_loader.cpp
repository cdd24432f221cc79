#include "lexicon/dictionary_loader.h"

#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "lexicon/file_errors.h"

namespace kv {

namespace {

std::uint8_t FormCode(char column) {
  return (column >= '0' && column <= '9') ? static_cast<std::uint8_t>(column - '0') : 0;
}

GismuEntry EntryFromLine(const Text80& line) {
  GismuEntry entry;
  entry.Keyword = TrimRight(ToUpper(line.Slice1(31, 20)));
  entry.Gismu = TrimRight(ToUpper(line.Slice1(1, 5)));
  entry.Rafsi[1] = line.Slice1(7, 3);
  entry.Rafsi[2] = line.Slice1(11, 3);
  entry.Rafsi[3] = TrimRight(line.Slice1(15, 4));
  entry.Rafsi[4] = line.Slice1(20, 4);
  entry.Rafsi[5] = line.Slice1(25, 5);
  entry.Form[1] = FormCode(line.At1(10));
  entry.Form[2] = FormCode(line.At1(14));
  entry.Form[3] = FormCode(line.At1(19));
  entry.Form[4] = FormCode(line.At1(24));
  entry.Form[5] = FormCode(line.At1(30));
  return entry;
}

}  // namespace

void LoadDictionary(Dictionary& dictionary, std::int16_t capacity, TextFile& file, Console& console,
                    Pause& pause, std::string_view fileName) {
  // The table never holds more than its fixed capacity, whatever the caller asks.
  const std::int16_t limit = std::clamp<std::int16_t>(capacity, 0, DictionaryCapacity);
  dictionary.Entries.clear();

  file.SetName(fileName);
  CheckFileResult(file, console, pause);
  file.Open();
  CheckFileResult(file, console, pause);

  for (;;) {
    const bool atEnd = file.Eof();
    // The end test has no message of its own: it only fails on a file that
    // is not open, which the checks above have already ruled out.
    if (file.TakeResult() != 0) throw ProgramExit{0, {}};
    if (atEnd) break;

    const Text80 line = file.ReadLine();
    CheckFileResult(file, console, pause);

    if (dictionary.Count() >= limit) {
      // One line too many: storing it would pass the table's end.
      file.Close();
      file.TakeResult();
      std::string message = "Too many lines in ";
      message += fileName;
      message += " - the dictionary holds at most ";
      message += std::to_string(limit);
      message += ".";
      StopWithMessage(console, pause, message);
    }
    dictionary.Entries.push_back(EntryFromLine(line));
  }

  file.Close();
  CheckFileResult(file, console, pause);
}

}  // namespace kv
