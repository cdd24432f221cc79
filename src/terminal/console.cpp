/*
 * Sends decimal numbers and CR LF-ended lines through Write to the virtual PutText.
 */
#include "terminal/console.h"

#include <string>

namespace kv {

void Console::WriteInt(long value) { Write(std::to_string(value)); }

void Console::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

}  // namespace kv
