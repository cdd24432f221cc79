// JSON text written straight into a string, for the page: objects, arrays,
// texts and integers are all it needs.  The writer keeps the commas; the
// caller keeps the nesting right.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv::web {

class JsonText {
 public:
  explicit JsonText(std::string& out) : out_(out) { out_.clear(); }

  JsonText& BeginObject();
  JsonText& EndObject();
  JsonText& BeginArray();
  JsonText& EndArray();
  // The name of the next member of an object.
  JsonText& Key(std::string_view name);
  JsonText& String(std::string_view text);
  JsonText& Number(long long number);
  // Every digit, though a reader in JavaScript keeps only 53 bits of it.
  JsonText& Unsigned(std::uint64_t number);
  JsonText& Bool(bool value);
  JsonText& Null();

 private:
  void BeforeValue();

  std::string& out_;
  bool needComma_ = false;
};

// Text as a JSON string, quotes included.  Bytes that are not UTF-8 become
// U+FFFD, so that what the page gets always parses.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace kv::web
