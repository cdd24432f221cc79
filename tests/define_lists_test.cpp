// korvantelix-cli define on every entry of the installed word lists
// (Debian's lojban-common): each gismu, each cmavo and each lujvo, one a
// line on standard input as a script would give them, comes back with what
// its list says, on the default dictionary and glossary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const std::string ListDir = "/usr/share/lojban/";

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

// Columns first..last (1-based) of a line of a list in columns, blanks cut.
std::string Cut(const std::string& line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  return Trimmed(std::string_view(line).substr(first - 1, last - first + 1));
}

// The list's text in UTF-8, as the glossary holds it (the lists are Latin-1).
std::string Utf8(const std::string& latin1) {
  std::string text;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | byte >> 6);
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

struct Asked {
  std::string word;
  enum { Gismu, Cmavo, Lujvo } kind;
  std::string keyword;  // a gismu's keyword, a cmavo's gloss
  std::string selmaho;
};

TEST(DefineLists, ReachesEveryEntryOfTheGismuCmavoAndLujvoLists) {
  for (const char* list : {"gismu.txt", "cmavo.txt", "lujvo.txt"}) {
    if (!fs::exists(ListDir + list))
      GTEST_SKIP() << ListDir << list << " is missing (Debian package lojban-common)";
  }
  std::vector<Asked> asked;
  const std::vector<std::string> gismu = Lines(ListDir + "gismu.txt");
  for (std::size_t i = 1; i < gismu.size(); ++i) {  // line 1 is the list's header
    const std::string word = Cut(gismu[i], 2, 7);
    if (word.empty()) continue;
    // Its shorter words are cmavo, told apart by the cmavo list.
    if (word.size() == 5) {
      asked.push_back({word, Asked::Gismu, Utf8(Cut(gismu[i], 21, 40)), ""});
    } else {
      asked.push_back({word, Asked::Cmavo, "", ""});
    }
  }
  const std::vector<std::string> cmavo = Lines(ListDir + "cmavo.txt");
  for (std::size_t i = 1; i < cmavo.size(); ++i) {
    const std::string word = Cut(cmavo[i], 1, 11);  // ".a" as the list has it
    if (!word.empty())
      asked.push_back({word, Asked::Cmavo, Utf8(Cut(cmavo[i], 21, 62)), Cut(cmavo[i], 12, 20)});
  }
  std::map<std::string, std::size_t> listingsOf;
  for (const std::string& line : Lines(ListDir + "lujvo.txt")) {
    const std::string word = Trimmed(std::string_view(line).substr(0, line.find_first_of(":#")));
    if (word.empty()) continue;
    if (listingsOf[word]++ == 0) asked.push_back({word, Asked::Lujvo, "", ""});
  }

  std::string input;
  for (const Asked& a : asked) input += a.word + "\n";
  const std::vector<std::string> arguments = {"--dict", KV_DATA_DIR "/RAFDATA.ENG", "--json", "define"};
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  test::MemorySink sink;
  test::MemorySink errors;
  test::MemorySource source(input);
  Output out(sink);
  const int status = cli::Run(views, source, out, errors);
  ASSERT_TRUE(OutputWritten(out, sink, errors));
  EXPECT_EQ(errors.text, "");
  EXPECT_EQ(status, 0);

  std::map<int, int> reached;
  int split = 0;
  std::size_t at = 0;
  for (const Asked& a : asked) {
    SCOPED_TRACE(a.word);
    const std::size_t end = sink.text.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "no answer";
    const Json d = Json::parse(sink.text.substr(at, end - at));
    at = end + 1;
    ASSERT_EQ(d["word"], a.word);
    ASSERT_FALSE(d.contains("error")) << d["error"];
    switch (a.kind) {
      case Asked::Gismu: {
        EXPECT_EQ(d["kind"], "gismu");
        EXPECT_EQ(d["keyword"], a.keyword);
        EXPECT_FALSE(d["definition"].get<std::string>().empty());
        // The dictionary's rafsi of the gismu end with the gismu itself.
        ASSERT_FALSE(d["rafsi"].empty());
        EXPECT_EQ(d["rafsi"].back(), a.word);
        break;
      }
      case Asked::Cmavo: {
        EXPECT_EQ(d["kind"], "cmavo");
        if (!a.selmaho.empty()) {
          EXPECT_EQ(d["selmaho"], a.selmaho);
          EXPECT_EQ(d["gloss"], a.keyword);
        }
        break;
      }
      case Asked::Lujvo: {
        ASSERT_TRUE(d.contains("lujvo"));
        EXPECT_EQ(d["lujvo"]["listed"], true);
        EXPECT_EQ(d["lujvo"]["listings"].size(), listingsOf[a.word]);
        if (d["lujvo"].contains("parts")) {
          ++split;
          for (const Json& part : d["lujvo"]["parts"]) EXPECT_TRUE(part.contains("kind")) << part.dump();
        }
        break;
      }
    }
    ++reached[a.kind];
  }
  EXPECT_EQ(at, sink.text.size()) << "more answers than words";
  EXPECT_EQ(reached[Asked::Gismu], 1342);
  EXPECT_EQ(reached[Asked::Cmavo], 94 + 1091);
  EXPECT_EQ(reached[Asked::Lujvo], static_cast<int>(listingsOf.size()));
  EXPECT_GT(split, 3800);  // the one-word lujvo that split come with their parts
}

}  // namespace
}  // namespace kv::cli
