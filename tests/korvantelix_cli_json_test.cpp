// korvantelix-cli --json run as a process: every line it writes parses as
// one JSON object, which carries what the text form does and more.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Both macros must expand to string literals, because the compiler joins them with the literal
// beside them.
const std::string Cli = KV_BINARY_DIR "/korvantelix-cli";
const std::string Dict = KV_DATA_DIR "/RAFDATA.ENG";

// A status of -1 means the program could not be started or did not exit normally, so it matches no
// exit code the tests expect.
struct CliRun {
  std::vector<std::string> lines;
  int status = -1;
};

// Runs the CLI with the arguments (quoted by the caller) and optional input.
CliRun RunCli(const std::string& args, const std::string& input = "") {
  // The process id keeps test processes that run at the same time from sharing one input file.
  const fs::path in = fs::temp_directory_path() / ("kv_json_in_" + std::to_string(::getpid()));
  // The unnamed stream closes at the end of this statement, so the input is complete before the
  // shell opens it. Binary mode passes bytes such as 0x82 unchanged.
  std::ofstream(in, std::ios::binary) << input;
  // The arguments go in unquoted, so the shell splits them at blanks. Input is redirected even
  // when empty: the program then meets end of file instead of waiting on a terminal.
  const std::string command = "'" + Cli + "' --dict '" + Dict + "' " + args + " <'" + in.string() + "'";
  CliRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string out;
  char buffer[4096];
  for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove(in);
  std::istringstream lines(out);
  // The newline that ends the output adds no extra entry, but a blank line in the middle is kept
  // and fails as JSON in Parsed.
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

std::vector<json> Parsed(const CliRun& run) {
  std::vector<json> objects;
  for (const std::string& line : run.lines) {
    // With exceptions turned off, a bad line comes back as a discarded value, so the test can
    // report its text and go on to the next line.
    json j = json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
    EXPECT_TRUE(j.is_object()) << line;
    objects.push_back(std::move(j));
  }
  return objects;
}

TEST(CliJson, SplitGivesRafsiHyphensKeywordsGismuAndScore) {
  // One bad word among three makes the exit status 1, yet the two good ones are still answered, in
  // the order given.
  const CliRun run = RunCli("--json split coirjendu gerzda BAUtavla");
  EXPECT_EQ(run.status, 1);
  const std::vector<json> objects = Parsed(run);
  ASSERT_EQ(objects.size(), 3u);

  const json& coi = objects[0];
  EXPECT_EQ(coi["word"], "coirjendu");
  EXPECT_EQ(coi["rafsi"], json({"coi", "jendu"}));
  EXPECT_EQ(coi["forms"], json({"CVV", "CVCCV"}));
  // There is one entry for each rafsi, naming what follows it, so the last is empty: coi + r +
  // jendu gives coirjendu.
  EXPECT_EQ(coi["hyphens"], json({"r", ""}));
  EXPECT_EQ(coi["keywords"], json({"DEEP", "AXLE"}));
  EXPECT_EQ(coi["gismu"], json({"condi", "jendu"}));
  // 9 letters, 1 hyphen, CVV 8 + CVCCV 1, vowels 2 + 2.
  EXPECT_EQ(coi["score"], 23000 + 400 + 90 + 4);
  EXPECT_FALSE(coi.contains("error"));

  EXPECT_EQ(objects[1]["hyphens"], json({"", ""}));
  EXPECT_EQ(objects[1]["gismu"], json({"gerku", "zdani"}));
  EXPECT_EQ(objects[2]["word"], "BAUtavla");
  EXPECT_EQ(objects[2]["error"], "Invalid form for lujvo");
  EXPECT_FALSE(objects[2].contains("rafsi"));
}

// The same lujvo and scores as the text form, each with terms that add up.
TEST(CliJson, MakeGivesTheListedLujvoWithTheirTerms) {
  for (const std::string tanru : {"dog nest", "bacru gerku zdani", "broda gerku bangu tavla zdani mlatu"}) {
    SCOPED_TRACE(tanru);
    const CliRun text = RunCli("make " + tanru);
    ASSERT_EQ(text.status, 0);
    const CliRun run = RunCli("--json make " + tanru);
    ASSERT_EQ(run.status, 0);
    const std::vector<json> objects = Parsed(run);
    ASSERT_EQ(objects.size(), 1u);
    const json& made = objects[0];
    EXPECT_EQ("# " + std::to_string(made["count"].get<int>()), text.lines.at(0));
    const json& lujvo = made["lujvo"];
    // The text form has a count line first and then one line a lujvo; this check keeps lines[i +
    // 1] in range below.
    ASSERT_EQ(lujvo.size() + 1, text.lines.size());
    for (std::size_t i = 0; i < lujvo.size(); ++i) {
      const json& l = lujvo[i];
      const std::string word = l["word"];
      SCOPED_TRACE(word);
      EXPECT_EQ(word + "\t" + std::to_string(l["score"].get<int>()), text.lines[i + 1]);
      std::string spelled;
      int hyphens = 0;
      ASSERT_EQ(l["rafsi"].size(), l["hyphens"].size());
      for (std::size_t k = 0; k < l["rafsi"].size(); ++k) {
        spelled += l["rafsi"][k].get<std::string>() + l["hyphens"][k].get<std::string>();
        hyphens += l["hyphens"][k] == "" ? 0 : 1;
      }
      EXPECT_EQ(spelled, word);
      const json& t = l["terms"];
      int points = 0;
      for (const char* term : {"length", "apostrophes", "hyphens", "rafsi forms", "vowels"}) {
        // Indexing a const json object with a missing key is undefined, so the test stops here
        // first.
        ASSERT_TRUE(t.contains(term)) << term;
        points += t[term]["points"].get<int>();
      }
      EXPECT_EQ(points, l["score"].get<int>());
      EXPECT_EQ(t["length"]["count"], word.size());
      EXPECT_EQ(t["hyphens"]["count"], hyphens);
      EXPECT_EQ(t["apostrophes"]["count"], std::count(word.begin(), word.end(), '\''));
    }
  }
}

TEST(CliJson, StandardInputGivesOneObjectALineAndErrorsAsObjects) {
  // Five lines go in and four objects come out: the empty line gives none. Plus signs between the
  // parts change nothing, as the first two lujvo lists show.
  const CliRun run = RunCli("--json make", "gerku zdani\n\ndog + nest\ndog\ndog + xyz\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<json> objects = Parsed(run);
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[0]["keywords"], json({"DOG", "NEST"}));
  EXPECT_EQ(objects[0]["gismu"], json({"gerku", "zdani"}));
  EXPECT_EQ(objects[0]["lujvo"], objects[1]["lujvo"]);
  EXPECT_EQ(objects[2]["tanru"], json({"dog"}));
  EXPECT_EQ(objects[2]["error"], "A lujvo must be made of more than one gismu");
  EXPECT_EQ(objects[3]["error"], "Cannot find \"XYZ\" in the dictionary");
}

// A word typed in code page 437 is no UTF-8; the line must still parse.
TEST(CliJson, BytesThatAreNoUtf8StillGiveJson) {
  const CliRun run = RunCli("--json split", "caf\x82zda\n");
  const std::vector<json> objects = Parsed(run);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_TRUE(objects[0].contains("error"));
  // Only the letters before the odd byte are compared, so the test leaves open what stands in its
  // place.
  EXPECT_EQ(objects[0]["word"].get<std::string>().substr(0, 3), "caf");
}

}  // namespace
