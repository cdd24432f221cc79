// korvantelix-cli on what the words mean, run in the test's own process:
// define, the listed lujvo marked by --listed and --explain, the reasons of
// the score, the tanru named in the # lines of standard input and "+" on
// the command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "support/cli_run.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

using Json = nlohmann::ordered_json;

// KV_DATA_DIR has to be a macro for a string literal: the compiler joins it with the file name
// after it, here and in the expected messages below.
const std::string Dict = KV_DATA_DIR "/RAFDATA.ENG";
const std::string GismuDict = KV_DATA_DIR "/gismu/RAFDATA.ENG";

using Ran = test::CliRun;

// The CLI on the default dictionary (its glossary beside it) unless the
// arguments name another.
Ran Cli(std::vector<std::string> arguments, const std::string& input = "") {
  // The search is for the exact argument "--dict". When it is absent, the pair goes to the front,
  // ahead of the command word, so {"define", "gerku"} runs as --dict, the path, define, gerku. The
  // vector is taken by value, so the caller's list stays as it was.
  if (std::find(arguments.begin(), arguments.end(), "--dict") == arguments.end()) {
    arguments.insert(arguments.begin(), {"--dict", Dict});
  }
  return test::RunCliOn(arguments, input);
}

// Splits text whose lines end in a newline. The last newline opens no further line, so "a\n\nb\n"
// gives "a", "" and "b", and an empty text gives an empty vector. The size checks below count on
// this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(CliDefine, WritesALineForEachMeaningAndEachPart) {
  const Ran ran = Cli({"define", "gerku", "se", "GERZDA", "gerkyzda", "florb"});
  // The status is 1 because florb failed, though the words around it are still answered. Its
  // message is a row of the normal output, which is why the error stream stays empty.
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "");
  // A gismu or cmavo takes one row; a lujvo takes its own row and then one for each part, led by
  // the lujvo as it was typed, so GERZDA keeps its capitals. The unlisted gerkyzda has no meaning
  // or places in its row but its parts are still explained.
  EXPECT_EQ(ran.out,
            "gerku\tgismu\tdog\tx1 is a dog/canine/[bitch] of species/breed x2\tger ge'u gerk gerku\n"
            "se\tcmavo\t2nd conversion\t2nd conversion; switch 1st/2nd places\tSE\tsel\n"
            "GERZDA\tlujvo\tgerku+zdani\tkennel, doghouse\tx1 = zdani1; x2 = zdani2 = gerku1\n"
            "GERZDA\tger\tgerku\tgismu\tdog\tx1 is a dog/canine/[bitch] of species/breed x2\n"
            "GERZDA\tzda\tzdani\tgismu\tnest\tx1 is a nest/house/lair/den/[home] of/for x2\n"
            "gerkyzda\tunlisted lujvo\tgerku+zdani\n"
            "gerkyzda\tgerk\tgerku\tgismu\tdog\tx1 is a dog/canine/[bitch] of species/breed x2\n"
            "gerkyzda\tzda\tzdani\tgismu\tnest\tx1 is a nest/house/lair/den/[home] of/for x2\n"
            "florb\terror\tNot a gismu, cmavo or listed lujvo; as a lujvo: Bad lujvo.  Can't end with a "
            "consonant.\n");
  // One word a line on standard input, a cmavo with a blank among them.
  const Ran read = Cli({"define"}, "gerku\n\n ca ma \r\nnunselbri\n");
  // An unlisted lujvo is no failure, so nunselbri leaves the status at 0.
  EXPECT_EQ(read.status, 0);
  const std::vector<std::string> lines = Lines(read.out);
  // One row for gerku, one for "ca ma" and 1 + 3 for nunselbri with its parts make six. The empty
  // input line adds none, and the blanks and the carriage return around "ca ma" are dropped while
  // the blank inside it stays.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].substr(0, 12), "ca ma\tcmavo\t");
  EXPECT_EQ(lines[2], "nunselbri\tunlisted lujvo\tnu+se+bridi");
  EXPECT_EQ(lines[4].substr(0, 20), "nunselbri\tsel\tse\tcma");
}

TEST(CliDefine, WritesJson) {
  const Ran ran = Cli({"--json", "define", "na'e", "gerzda", "gerkyzda", "florb"});
  EXPECT_EQ(ran.status, 1);
  const std::vector<std::string> lines = Lines(ran.out);
  // As JSON a word takes one line, its parts nested inside and a failure included: four words,
  // four lines.
  ASSERT_EQ(lines.size(), 4u);
  // Compared as raw text, which also pins the order of the keys; a comparison of parsed values
  // would not show how the line was spelled.
  EXPECT_EQ(lines[0],
            "{\"word\":\"na'e\",\"kind\":\"cmavo\",\"selmaho\":\"NAhE\",\"gloss\":\"scalar contrary\","
            "\"definition\":\"contrary scalar negator: other than ...; not ...; a scale or set is implied\","
            "\"notes\":\"\",\"rafsi\":[\"nal\"]}");
  const Json gerzda = Json::parse(lines[1]);
  EXPECT_EQ(gerzda["lujvo"]["listed"], true);
  // In the places a "$=" joins a name to the place before it: "$zdani1 $zdani2 $=gerku1" is read
  // as two places, the second holding both zdani2 and gerku1.
  EXPECT_EQ(gerzda["lujvo"]["listings"][0].dump(),
            "{\"tanru\":\"gerku+zdani\",\"definition\":\"kennel, doghouse\",\"places\":\"$zdani1 $zdani2 "
            "$=gerku1\",\"places read\":[[\"zdani1\"],[\"zdani2\",\"gerku1\"]]}");
  EXPECT_EQ(gerzda["lujvo"]["parts"][1]["rafsi"], "zda");
  EXPECT_EQ(gerzda["lujvo"]["parts"][1]["word"], "zdani");
  EXPECT_EQ(gerzda["lujvo"]["parts"][1]["keyword"], "nest");
  EXPECT_EQ(gerzda["lujvo"]["parts"][1]["hint"], "den");
  const Json gerkyzda = Json::parse(lines[2]);
  EXPECT_EQ(gerkyzda["lujvo"]["listed"], false);
  // Here an unlisted lujvo has an empty array of listings; make with --listed leaves the field out
  // instead, as the marking test below checks.
  EXPECT_EQ(gerkyzda["lujvo"]["listings"], Json::array());
  // The hyphen belongs to the part it follows: the y of gerkyzda is kept with gerk, the first
  // part.
  EXPECT_EQ(gerkyzda["lujvo"]["parts"][0]["hyphen"], "y");
  EXPECT_FALSE(gerkyzda.contains("kind"));
  EXPECT_EQ(Json::parse(lines[3])["error"],
            "Not a gismu, cmavo or listed lujvo; as a lujvo: Bad lujvo.  Can't end with a consonant.");
}

TEST(CliGlossary, OneThatCannotBeReadEndsTheCommandsThatNeedIt) {
  // The first list spells out its type because a braced list alone gives the compiler nothing to
  // deduce the element type from; the other two then convert to it.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"define", "gerku"},
                                                    {"--listed", "split", "gerzda"},
                                                    {"--explain", "make", "dog", "nest"}}) {
    SCOPED_TRACE(arguments[0]);
    std::vector<std::string> with = {"--glossary", KV_DATA_DIR "/NO-SUCH.ENG"};
    with.insert(with.end(), arguments.begin(), arguments.end());
    const Ran ran = Cli(with);
    // Status 2, unlike the 1 for a word that failed, goes with no output at all: the command ends
    // before it answers anything.
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "korvantelix-cli: " KV_DATA_DIR
                       "/NO-SUCH.ENG: cannot open the glossary: No such file or directory\n"
                       "korvantelix-cli: looked for the glossary in:\n"
                       "  " KV_DATA_DIR "/NO-SUCH.ENG (named on the command line)\n");
  }
  // Without marking, split and make never look for it.
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the data folder and a name, one path
  const Ran plain = Cli({"--glossary", KV_DATA_DIR "/NO-SUCH.ENG", "make", "dog", "nest"});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
}

TEST(CliMarking, ListedLujvoGetALastColumnAndAJsonField) {
  // Three forms for dog (ger, ge'u, gerk) times two for nest (zda, zdani) give the six, highest
  // score first. With the terms --explain shows, gerkyzda has length 8 for 24000, one hyphen for
  // 400, forms 2 + 7 = 9 for 90 and two vowels for 2, in sum 24492.
  EXPECT_EQ(Cli({"--listed", "make", "dog", "nest"}).out,
            "# 6\ngerzda\t26622\tlisted\nge'uzda\t26133\tunlisted\ngerzdani\t24583\tunlisted\n"
            "gerkyzda\t24492\tunlisted\nge'urzdani\t22994\tunlisted\ngerkyzdani\t22453\tunlisted\n");
  const Ran split = Cli({"--listed", "split", "gerzda", "gerkyzda", "bautavla"});
  EXPECT_EQ(split.out,
            "gerzda\tger zda\tDOG + NEST\tgerku + zdani\tlisted\n"
            "gerkyzda\tgerk zda\tDOG + NEST\tgerku + zdani\tunlisted\n"
            "bautavla\terror\tInvalid form for lujvo\n");
  // Today's columns stand as they were.
  const Ran unmarked = Cli({"split", "gerzda", "gerkyzda", "bautavla"});
  const std::vector<std::string> marked = Lines(split.out);
  const std::vector<std::string> plain = Lines(unmarked.out);
  ASSERT_EQ(marked.size(), plain.size());
  // Cutting at the last tab takes the mark off again, and the rest must equal the unmarked row.
  // The loop stops at two because the third row is the error for bautavla, which carries no mark
  // to cut.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(marked[i].substr(0, marked[i].rfind('\t')), plain[i]);

  const Json made = Json::parse(Cli({"--json", "--listed", "make", "dog", "nest"}).out);
  EXPECT_EQ(made["lujvo"][0]["listed"], true);
  EXPECT_EQ(made["lujvo"][0]["listings"][0]["definition"], "kennel, doghouse");
  EXPECT_EQ(made["lujvo"][1]["listed"], false);
  EXPECT_FALSE(made["lujvo"][1].contains("listings"));
  const Json word = Json::parse(Cli({"--json", "--listed", "split", "xirno'i"}).out);
  EXPECT_EQ(word["listed"], true);
  EXPECT_EQ(word["listings"].size(), 2u);
  EXPECT_FALSE(Json::parse(Cli({"--json", "split", "gerzda"}).out).contains("listed"));
}

TEST(CliExplain, SplitAndMakeExplainTheScoreAndEndWithItsReasons) {
  const Ran split = Cli({"--explain", "split", "gerzda"});
  EXPECT_EQ(split.status, 0);
  const std::vector<std::string> lines = Lines(split.out);
  ASSERT_GE(lines.size(), 2u);
  // A term gives its count and then its points. The forms count 12 is CVC 5 plus CCV 7 from the
  // table checked below, times ten for 120; with 26000, 0, 500 and 2 that adds up to the 26622 in
  // the score column. No hyphens earn the full 500.
  EXPECT_EQ(lines[0],
            "gerzda\tger zda\tDOG + NEST\tgerku + zdani\t26622\tger(CVC) zda(CCV)\tlength 6: 26000 + "
            "apostrophes 0: 0 + hyphens 0: 500 + rafsi forms 12: 120 + vowels 2: 2 = 26622\tlisted: kennel, "
            "doghouse");
  const Ran made = Cli({"--explain", "make", "xirma", "nobli"});
  const std::vector<std::string> madeLines = Lines(made.out);
  ASSERT_GE(madeLines.size(), 2u);
  // Row 0 is the "# " count, so row 1 is the best lujvo. Its last column holds two listings parted
  // by " | ".
  EXPECT_EQ(madeLines[1].substr(madeLines[1].rfind('\t')), "\tlisted: knight, horse-riding noble | knight");
  // The reasons close the output once, after every lujvo; a line for each term.
  const std::vector<std::string> reasons(lines.begin() + 1, lines.end());
  for (const std::string& r : reasons) EXPECT_EQ(r.substr(0, 2), "# ") << r;
  // Both commands must end in the very same reasons. If the heading were missing, find would give
  // npos and substr would throw, so the test could not pass by comparing two empty tails.
  EXPECT_EQ(made.out.substr(made.out.find("# The score")), split.out.substr(split.out.find("# The score")));
  std::string all;
  for (const std::string& r : reasons) all += r + "\n";
  for (const char* said : {"higher is better", "32500 minus", "lower is better", "# length: ", "shorter",
                           "# apostrophes: ", "half a letter", "# hyphens: ", "fewer hyphens",
                           "# rafsi forms: ", "CVV 8 CCV 7 CV'V 6 CVC 5 CCVC 4 CCVCV 3 CVCC 2 CVCCV 1",
                           "# vowels: ", "more vowels"}) {
    EXPECT_NE(all.find(said), std::string::npos) << said;
  }
  const Ran twice = Cli({"--explain", "make"}, "dog nest\ncmalu bacru\n");
  // Six lujvo and four, a count line for each of the two tanru, and the reasons once rather than
  // after each tanru.
  EXPECT_EQ(Lines(twice.out).size(), 6 + 1 + 4 + 1 + reasons.size());
}

TEST(CliInput, TheHashLinesOfStandardInputNameTheirTanru) {
  const Ran ran = Cli({"make"}, "dog nest\n  big\t dog \nsoak up + gerku\nflorb + nest\ndog\n");
  EXPECT_EQ(ran.status, 1);
  std::vector<std::string> hashes;
  for (const std::string& line : Lines(ran.out)) {
    if (line.starts_with("#")) hashes.push_back(line);
  }
  // The tanru comes last in its line, after the count or the error message, with runs of blanks
  // made one: "  big\t dog " is named "big dog". The message has FLORB in capitals, but the tanru
  // beside it stays as typed. Two failing lines do not stop the others from being answered.
  EXPECT_EQ(hashes,
            (std::vector<std::string>{"# 6\tdog nest", "# 4\tbig dog", "# 4\tsoak up + gerku",
                                      "# error\tCannot find \"FLORB\" in the dictionary\tflorb + nest",
                                      "# error\tA lujvo must be made of more than one gismu\tdog"}));
  // On the command line nothing is echoed; JSON names the tanru as given either way.
  EXPECT_EQ(Cli({"make", "dog", "nest"}).out.substr(0, 4), "# 6\n");
  const Json given = Json::parse(Cli({"--json", "make"}, "soak up + GERKU\n").out);
  // The tanru field keeps the user's spelling, while the keywords are those of the words found, so
  // GERKU stands beside DOG.
  EXPECT_EQ(given["tanru"], Json({"soak up", "GERKU"}));
  EXPECT_EQ(given["keywords"], Json({"SOAK UP", "DOG"}));
  EXPECT_EQ(Json::parse(Cli({"--json", "make", "dog", "nest"}).out)["tanru"], Json({"dog", "nest"}));
}

TEST(CliInput, APlusOnTheCommandLinePartsTheTanruThere) {
  const std::string expected = Cli({"make", "soak up", "dog"}).out;
  // Makes sure the reference is a real answer; otherwise the spellings below could all match it by
  // failing with the same error.
  ASSERT_EQ(expected.substr(0, 4), "# 4\n");
  // The plus is tried inside one argument, as an argument of its own, stuck to the next word, and
  // with no blanks round it.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"make", "soak up + dog"},
                                                    {"make", "soak", "up", "+", "dog"},
                                                    {"make", "soak up", "+dog"},
                                                    {"make", " soak up+dog "}}) {
    SCOPED_TRACE(arguments[1]);
    EXPECT_EQ(Cli(arguments).out, expected);
  }
  // Without a "+", each argument is one word, blanks and all.
  EXPECT_EQ(Cli({"make", "soak", "up", "dog"}).out.substr(0, 8), "# error\t");
  const Json json = Json::parse(Cli({"--json", "make", "soak up + dog"}).out);
  EXPECT_EQ(json["tanru"], Json({"soak up", "dog"}));
}

}  // namespace
}  // namespace kv::cli
