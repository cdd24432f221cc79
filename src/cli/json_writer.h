// JSON written straight to the output a value at a time, the commas put in
// by themselves: no tree of values is built and freed for each line, which
// made a JSON line cost some fifty times its text line.
//
// Strings are written as nlohmann::json's dump writes them with invalid
// UTF-8 replaced (and the tests compare the two): the quote, the backslash
// and the controls below 0x20 escaped (\b \t \n \f \r by name, the others
// as \u00xx), each broken piece of UTF-8 (see Utf8PieceAt) replaced by
// U+FFFD, every other byte as it is.
//
// A ranked tanru is some forty values a lujvo, so each key, short string
// and number is put in the output's room in place, with no call: the
// commas' state is all that is looked at.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "cli/output.h"

namespace kv::cli {

// A byte that stands in a JSON string as it is.
constexpr bool PlainInJson(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
inline constexpr std::array<bool, 256> PlainJsonBytes = [] {
  std::array<bool, 256> plain{};
  for (std::size_t c = 0; c < plain.size(); ++c) plain[c] = PlainInJson(static_cast<unsigned char>(c));
  return plain;
}();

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
  template <std::size_t N>
  JsonWriter& Key(const char (&key)[N]) {
    static_assert(N + 3 <= Output::MaxRoom);
    char* at = out_.Room(N + 3);
    if (!first_) *at++ = ',';
    *at++ = '"';
    std::memcpy(at, key, N - 1);
    at += N - 1;
    *at++ = '"';
    *at++ = ':';
    out_.Wrote(at);
    first_ = false;
    afterKey_ = true;
    return *this;
  }
  JsonWriter& String(std::string_view text) {
    // Most texts are short and plain: copied as they are in one piece.
    if (text.size() + 3 <= Output::MaxRoom) {
      char* at = out_.Room(text.size() + 3);
      if (Separated()) *at++ = ',';
      char* const quote = at;
      *at++ = '"';
      bool plain = true;
      for (const char c : text) {
        plain &= PlainJsonBytes[static_cast<unsigned char>(c)];
        *at++ = c;
      }
      if (plain) {
        *at++ = '"';
        out_.Wrote(at);
        return *this;
      }
      out_.Wrote(quote);  // the comma alone: the text needs escapes
    } else if (Separated()) {
      out_ << ',';
    }
    WriteJsonString(out_, text);
    return *this;
  }
  template <std::integral N>
  requires(!std::same_as<N, bool>) JsonWriter& Number(N number) {
    char* at = out_.Room(22);
    if (Separated()) *at++ = ',';
    if constexpr (std::is_same_v<N, int>) {
      at = Output::Decimal(at, number);
    } else {
      at = std::to_chars(at, at + 21, number).ptr;
    }
    out_.Wrote(at);
    return *this;
  }
  JsonWriter& Bool(bool value) {
    char* at = out_.Room(6);
    if (Separated()) *at++ = ',';
    const std::string_view text = value ? "true" : "false";
    std::memcpy(at, text.data(), text.size());
    out_.Wrote(at + text.size());
    return *this;
  }
  // A value already written as JSON, whole.
  JsonWriter& Raw(std::string_view json) {
    if (Separated()) out_ << ',';
    out_ << json;
    return *this;
  }
  // Members of the innermost object already written as JSON, whole: keys
  // and their values.
  JsonWriter& Members(std::string_view json) {
    if (!first_) out_ << ',';
    out_ << json;
    first_ = false;
    afterKey_ = false;
    return *this;
  }
  // An array of the texts of a list, each of them text(item).
  template <typename List, typename Text>
  JsonWriter& Strings(const List& list, Text text) {
    const bool comma = Separated();
    // A short list of short plain texts (a lujvo's rafsi, forms or
    // hyphens) goes in one piece.
    std::size_t bytes = 3;  // the comma and the brackets
    for (const auto& item : list) bytes += text(item).size() + 3;
    if (bytes <= Output::MaxRoom) {
      char* at = out_.Room(bytes);
      if (comma) *at++ = ',';
      *at++ = '[';
      bool plain = true;
      bool firstItem = true;
      for (const auto& item : list) {
        if (!firstItem) *at++ = ',';
        firstItem = false;
        *at++ = '"';
        const auto& value = text(item);  // kept while it is read, if made for it
        for (const char c : std::string_view(value)) {
          plain &= PlainJsonBytes[static_cast<unsigned char>(c)];
          *at++ = c;
        }
        *at++ = '"';
      }
      *at++ = ']';
      if (plain) {
        out_.Wrote(at);
        return *this;
      }
    }
    if (comma) out_ << ',';
    out_ << '[';
    first_ = true;
    for (const auto& item : list) String(text(item));
    return EndArray();
  }
  // The end of the line, after the outermost value.
  void EndLine() { out_ << '\n'; }

 private:
  JsonWriter& Open(char bracket) {
    if (Separated()) out_ << ',';
    out_ << bracket;
    first_ = true;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ << bracket;
    first_ = false;
    afterKey_ = false;
    return *this;
  }
  // Whether a comma goes before the next value: it is not the first of its
  // object or array, nor the value of a key.
  bool Separated() {
    const bool comma = !first_ && !afterKey_;
    first_ = false;
    afterKey_ = false;
    return comma;
  }

  Output& out_;
  bool first_ = true;  // no value yet in the innermost object or array
  bool afterKey_ = false;
};

}  // namespace kv::cli
