/*
 * Reads a user-named dictionary once to the end, keeping no line, purely to learn whether that
 * fails.
 */
#include "app/named_dictionary.h"

#include "lexicon/file_errors.h"

namespace kv {

std::optional<std::string> NamedDictionaryProblem(const DictionaryLocation& location, TextFile& file) {
  if (!location.named) return std::nullopt;
  file.SetName(location.path);
  file.Open();
  if (auto opened = TakeFileError(file)) return opened;
  file.ReadLines([](std::string_view) { return true; });
  // Taken before Close, so a read error wins over one from closing.
  std::optional<std::string> problem = TakeFileError(file);
  file.Close();
  std::optional<std::string> closing = TakeFileError(file);
  return problem ? problem : closing;
}

}  // namespace kv
