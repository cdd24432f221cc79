// The CLI's own JSON writer: the commas it puts in, and strings written
// byte for byte as nlohmann::json's dump writes them, on chosen and on
// random bytes.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/memory_streams.h"

namespace kv::cli {
namespace {

std::string Dumped(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Written(std::string_view text) {
  test::MemorySink sink;
  Output out(sink);
  WriteJsonString(out, text);
  out.Flush();
  return sink.text;
}

TEST(JsonWriter, WritesStringsAsNlohmannDoes) {
  const std::string chosen[] = {
      "",
      "gerzda",
      "say \"ge'u\" \\ back",
      std::string("\0\x01\x08\t\n\x0b\x0c\r\x1b\x1f\x7f", 11),
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x95 \xc2\x9b",
      "\x80\xbf\xc0\xaf\xc1\xbf\xf5\xff",
      "\xe2\x82 \xe2\x82",
      "\xe0\x80\xaf\xe0\xa0\x80\xed\x9f\xbf\xed\xa0\x80",
      "\xf0\x8f\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\xf4\x90\x80\x80",
      "\xf0\x9f\x90",
      "\xc3",
  };
  for (const std::string& text : chosen) {
    SCOPED_TRACE(Dumped(text));
    EXPECT_EQ(Written(text), Dumped(text));
  }
  // Random bytes, weighted to the ones that begin and continue characters.
  std::mt19937 random(7);
  const std::vector<unsigned char> likely = {'a',  '"',  '\\', 0x00, 0x1b, 0x7f, 0x80, 0x9f, 0xa0, 0xbf,
                                             0xc0, 0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 12, ' ');
    for (char& c : text) {
      c = static_cast<char>(random() % 2 == 0 ? likely[random() % likely.size()] : random() % 256);
    }
    ASSERT_EQ(Written(text), Dumped(text)) << testing::PrintToString(text);
  }
}

TEST(JsonWriter, PutsTheCommasIn) {
  test::MemorySink sink;
  Output out(sink);
  JsonWriter json(out);
  json.BeginObject().Key("a").BeginArray().EndArray().Key("b").BeginArray().Number(1).Number(-2);
  json.BeginObject().EndObject().BeginArray().String("x").EndArray().EndArray();
  json.Key("c").BeginObject().Key("d").Number(3).EndObject().Key("e").String("f").EndObject().EndLine();
  JsonWriter(out).BeginArray().EndArray().EndLine();
  out.Flush();
  EXPECT_EQ(sink.text, "{\"a\":[],\"b\":[1,-2,{},[\"x\"]],\"c\":{\"d\":3},\"e\":\"f\"}\n[]\n");
}

}  // namespace
}  // namespace kv::cli
