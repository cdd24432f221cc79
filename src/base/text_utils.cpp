#include "base/text_utils.h"

namespace kv {

Text255 TrimRight(std::string_view text) {
  // The text is a 255-character one before any blank is looked at.
  text = text.substr(0, Text255::Capacity);
  std::size_t length = text.size();
  while (length > 0 && IsBlank(text[length - 1])) --length;
  return Text255(text.substr(0, length));
}

// Built without a concatenation that begins with a literal, which GCC 12
// takes for an overlapping copy (a false -Wrestrict).
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

Text80 ToUpper(std::string_view text) {
  Text80 upper(text);
  for (std::size_t i = 0; i < upper.size(); ++i) upper[i] = ToUpper(upper[i]);
  return upper;
}

}  // namespace kv
