// JSON written straight to the output a value at a time, the commas put in
// by themselves: no tree of values is built and freed for each line, which
// made a JSON line cost some fifty times its text line.
//
// Strings are written as nlohmann::json's dump writes them with invalid
// UTF-8 replaced (and the tests compare the two): the quote, the backslash
// and the controls below 0x20 escaped (\b \t \n \f \r by name, the others
// as \u00xx), each broken piece of UTF-8 (see Utf8PieceAt) replaced by
// U+FFFD, every other byte as it is.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "cli/output.h"

namespace kv::cli {

void WriteJsonString(Output& out, std::string_view text);

class JsonWriter {
 public:
  explicit JsonWriter(Output& out) : out_(out) {}

  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  // The key of the next value: one of the program's own, which needs no
  // escape.
  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view text);
  template <std::integral N>
  requires(!std::same_as<N, bool>) JsonWriter& Number(N number) {
    if constexpr (std::is_signed_v<N>) {
      return Signed(number);
    } else {
      return Unsigned(number);
    }
  }
  JsonWriter& Bool(bool value);
  // An array of the texts of a list, each of them text(item).
  template <typename List, typename Text>
  JsonWriter& Strings(const List& list, Text text) {
    BeginArray();
    for (const auto& item : list) String(text(item));
    return EndArray();
  }
  // The end of the line, after the outermost value.
  void EndLine() { out_ << '\n'; }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  JsonWriter& Signed(std::int64_t number);
  JsonWriter& Unsigned(std::uint64_t number);
  // The comma before a value that is not the first of its object or array.
  void Separate();

  Output& out_;
  bool first_ = true;  // no value yet in the innermost object or array
  bool afterKey_ = false;
};

}  // namespace kv::cli
