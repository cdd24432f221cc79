#include "app/named_dictionary.h"

#include <cstdint>

#include "lexicon/file_errors.h"

namespace kv {

std::optional<std::string> NamedDictionaryProblem(const DictionaryLocation& location, TextFile& file) {
  if (!location.named) return std::nullopt;
  file.SetName(location.path);
  file.Open();
  std::int16_t code = file.TakeResult();
  if (code == 0) {
    file.ReadLines([](std::string_view) { return true; });
    code = file.TakeResult();
    file.Close();
    if (code == 0) code = file.TakeResult();
  }
  if (code == 0) return std::nullopt;
  return "File error " + std::to_string(code) + ". " + std::string(FileErrorMessage(code).view());
}

}  // namespace kv
