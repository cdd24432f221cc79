#include "base/text_utils.h"

namespace kv {

Text255 TrimRight(std::string_view text) {
  // The text is a 255-character one before any blank is looked at.
  text = text.substr(0, Text255::Capacity);
  std::size_t length = text.size();
  while (length > 0 && static_cast<unsigned char>(text[length - 1]) <= 32) --length;
  return Text255(text.substr(0, length));
}

Text80 ToUpper(std::string_view text) {
  Text80 upper(text);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
  }
  return upper;
}

}  // namespace kv
