// korvantelix-cli's commands run in the test's own process, on given
// arguments and input, the output and messages read back whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/version.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "support/cli_run.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

// KV_DATA_DIR must be a string literal set by the build, as it is joined to the file name by
// standing next to it.
const std::string Dict = KV_DATA_DIR "/RAFDATA.ENG";
const std::string Cmavo = KV_DATA_DIR "/RAFDATA.ENG";

using Ran = test::CliRun;

// Runs the arguments just as given, with no dictionary added, which suits the tests of usage
// errors and of other dictionary paths. The input stands for standard input and is empty unless a
// test gives one.
Ran RunCli(const std::vector<std::string>& arguments, const std::string& input = "") {
  return test::RunCliOn(arguments, input);
}

// Puts --dict and its path before the test's own arguments. The vector is taken by value because
// it is changed here.
Ran WithDict(std::vector<std::string> arguments, const std::string& input = "") {
  arguments.insert(arguments.begin(), {"--dict", Dict});
  return RunCli(arguments, input);
}

// make's output of standard input without the tanru that ends each # line
// (after its last TAB).
std::string WithoutEcho(const std::string& out) {
  // Cuts lines that begin with "# " at their last TAB: "# 6", TAB, "dog + nest" becomes "# 6". An
  // error line keeps its message, since just the last field goes, and a line without a TAB stays
  // whole. Expects output whose last line is ended by a newline.
  std::string kept;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    std::string line = out.substr(start, end - start);
    if (line.starts_with("# ")) line = line.substr(0, line.rfind('\t'));
    kept += line;
    kept += '\n';
    start = end + 1;
  }
  return kept;
}

// One refused word among five makes the status 1, yet the words after it are still written and the
// refusal goes to the output, not to the messages. Blanks around a word are dropped while its
// capitals are kept in the first column.
TEST(CliSplit, WritesEachWordOrWhyItIsRefused) {
  const Ran ran = WithDict({"split", "brivla", " GerZda ", "bautavla", "lojban", "coirjendu"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out,
            "brivla\tbri vla\tPREDICATE + WORD\tbridi + valsi\n"
            "GerZda\tger zda\tDOG + NEST\tgerku + zdani\n"
            "bautavla\terror\tInvalid form for lujvo\n"
            // A name made of rafsi is split as one, and said to be a name.
            "lojban\tloj ban\tLOGIC + LANGUAGE\tlogji + bangu\n"
            "lojban\tnote\t\"lojban\" is a name (cmevla) made of rafsi, not a lujvo\n"
            "coirjendu\tcoi jendu\tDEEP + AXLE\tcondi + jendu\n");
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(WithDict({"split", "gerzda"}).status, 0);
}

TEST(CliSplit, WritesJson) {
  // Each word is one object on a line of its own. The r after coi is listed as its hyphen and
  // counts in the score: length 9: 23000, one hyphen: 400, forms 9: 90, vowels 4: 4, together
  // 23494. A refused word has an error in place of these fields.
  const Ran ran = WithDict({"--json", "split", "coirjendu", "bautavla"});
  EXPECT_EQ(ran.out,
            "{\"word\":\"coirjendu\",\"rafsi\":[\"coi\",\"jendu\"],\"forms\":[\"CVV\",\"CVCCV\"],"
            "\"hyphens\":[\"r\",\"\"],\"keywords\":[\"DEEP\",\"AXLE\"],\"gismu\":[\"condi\",\"jendu\"],"
            "\"score\":23494}\n"
            "{\"word\":\"bautavla\",\"error\":\"Invalid form for lujvo\"}\n");
}

TEST(CliMake, WritesTheCountAndTheRankedLujvoInEachStyle) {
  // Three ways to write gerku in front (ger, ge'u, gerk) times two for zdani at the end (zda,
  // zdani) give the 6. The first scores 26000 for 6 letters, 500 for no hyphen, 120 for its forms
  // and 2 for its vowels: 26622.
  EXPECT_EQ(WithDict({"make", "dog", "nest"}).out,
            "# 6\ngerzda\t26622\nge'uzda\t26133\ngerzdani\t24583\ngerkyzda\t24492\nge'urzdani\t22994\n"
            "gerkyzdani\t22453\n");
  const Ran explained = WithDict({"make", "--explain", "cmalu", "bacru"});
  EXPECT_EQ(explained.status, 0);
  // The inner find stops at the end of the count line and the outer one at the end of the next, so
  // this keeps the count and the best lujvo.
  const std::string first =
      explained.out.substr(0, explained.out.find('\n', explained.out.find('\n') + 1) + 1);
  EXPECT_EQ(first,
            "# 4\n"
            "cmaba'u\t26133\tcma(CCV) ba'u(CV'V)\tlength 7: 25000 + apostrophes 1: 500 + hyphens 0: 500 + "
            "rafsi forms 13: 130 + vowels 3: 3 = 26133\tunlisted\n");
  const Ran json = WithDict({"--json", "make", "dog", "zdani"});
  // An ordered_json keeps the keys as they were written, so the dump below also checks their
  // order; the plain json type would sort them.
  const nlohmann::ordered_json made = nlohmann::ordered_json::parse(json.out);
  EXPECT_EQ(made["keywords"], nlohmann::ordered_json({"DOG", "NEST"}));
  EXPECT_EQ(made["count"], 6);
  // Index 3 is the fourth of the ranking, gerkyzda, as in the text output above. Its term points,
  // 24000 + 0 + 400 + 90 + 2, add up to the score 24492.
  EXPECT_EQ(
      made["lujvo"][3].dump(),
      "{\"word\":\"gerkyzda\",\"score\":24492,\"rafsi\":[\"gerk\",\"zda\"],\"forms\":[\"CVCC\",\"CCV\"],"
      "\"hyphens\":[\"y\",\"\"],\"terms\":{\"length\":{\"count\":8,\"points\":24000},"
      "\"apostrophes\":{\"count\":0,\"points\":0},\"hyphens\":{\"count\":1,\"points\":400},"
      "\"rafsi forms\":{\"count\":9,\"points\":90},\"vowels\":{\"count\":2,\"points\":2}}}");
}

// The message names the whole word and closes its quote, however long.
TEST(CliMake, AnOverLongWordIsNamedWhole) {
  // At 70 letters it is far past the limit of 20 that the message names, so a message cut to a
  // fixed size would show here. The JSON run takes the word from standard input and must also
  // escape the quotes around it.
  const std::string x70(70, 'x');
  const Ran text = WithDict({"make", x70, "dog"});
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, "# error\tLonger than 20 characters: \"" + x70 + "\"\n");
  const Ran json = WithDict({"--json", "make"}, "dog + " + x70 + "\n");
  EXPECT_EQ(json.out, "{\"tanru\":[\"dog\",\"" + x70 + "\"],\"error\":\"Longer than 20 characters: \\\"" +
                          x70 + "\\\"\"}\n");
}

TEST(CliInput, ReadsOneWordOrTanruALineAndSkipsBlankLines) {
  // Covers a line ended by CR and LF, an empty line, one of blanks alone, and a last line with no
  // newline. The skipped lines are not refusals, so the status stays 0.
  const Ran split = WithDict({"split"}, "brivla\r\n\n  \t\r\nGERZDA");
  EXPECT_EQ(split.status, 0);
  EXPECT_EQ(split.out,
            "brivla\tbri vla\tPREDICATE + WORD\tbridi + valsi\nGERZDA\tger zda\tDOG + NEST\tgerku + zdani\n");
  // Three tanru remain after the empty line is skipped: one that forms lujvo, one of a single word
  // and one with an unknown word. The failing lines make the status 1 without stopping the others.
  // The first answer is compared with the same tanru given as arguments, once its echo is cut off.
  const Ran made = WithDict({"make"}, " dog +nest \nDOG\n\ncat + dog + gorrrr\n");
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(WithoutEcho(made.out), WithDict({"make", "dog", "nest"}).out +
                                       "# error\tA lujvo must be made of more than one gismu\n"
                                       "# error\tCannot find \"GORRRR\" in the dictionary\n");
  // A line with "+" is split there, its words keeping their inner blanks
  // and an empty one skipped; any other line at its blanks.
  const struct {
    // Each line is paired with the arguments it should be equal to. "soak up" stays one word just
    // where a "+" is on the line; without one, the same letters are two words.
    std::string line;
    std::vector<std::string> words;
  } lines[] = {
      {"soak up + gerku\n", {"soak up", "gerku"}},
      {"dog + + nest", {"dog", "nest"}},
      {"big\t dog\n", {"big", "dog"}},
      {"  SOAK   UP  \n", {"soak", "up"}},
  };
  for (const auto& l : lines) {
    SCOPED_TRACE(l.line);
    std::vector<std::string> arguments = {"make"};
    arguments.insert(arguments.end(), l.words.begin(), l.words.end());
    EXPECT_EQ(WithoutEcho(WithDict({"make"}, l.line).out), WithDict(arguments).out);
  }
}

// A cmavo of a tanru typed with a curly apostrophe, or h for it, is found.
TEST(CliInput, ATanruWordIsReadAsPeopleTypeIt) {
  const std::string expected = RunCli({"--dict", Cmavo, "make", "na'e", "gerku"}).out;
  // The 12 characters are the count line with its newline (4), nalge'u (7) and a TAB (1). This
  // makes sure that the run the others are compared with did form lujvo; otherwise they could all
  // agree on an error.
  EXPECT_EQ(expected.substr(0, 12), "# 2\nnalge'u\t");
  // The bytes are the UTF-8 form of the curly apostrophe. The literal is broken before the e
  // because e is a hexadecimal digit and would be read as part of the \x99 escape.
  for (const std::string typed : {"na\xE2\x80\x99"
                                  "e",
                                  "nahe", "NA'E"}) {
    EXPECT_EQ(RunCli({"--dict", Cmavo, "make", typed, "gerku"}).out, expected) << typed;
  }
}

TEST(CliInput, TheCmavoDictionaryReadsCmavoAsWords) {
  // The rafsi sel is read back as the cmavo se, in small letters beside canlu, and its keyword is
  // written with the blank inside it.
  const Ran ran = RunCli({"--dict", Cmavo, "split", "selca'u"});
  EXPECT_EQ(ran.out, "selca'u\tsel ca'u\t2ND CONVERSION + SPACE\tse + canlu\n");
}

// A word that is no plain canonical lujvo gets its split line (when it has
// one) and then a line WORD<TAB>note<TAB>... for each thing said of it.
TEST(CliSplit, ANoteFollowsAWordThatIsNoPlainLujvo) {
  // Notes are not refusals, so the status is 0. The last word has a curly apostrophe: the first
  // column repeats it as typed, the rafsi have a plain one, and no note follows because the word
  // is otherwise canonical.
  const Ran ran = WithDict({"split", "neirzma", "mlatu", "latker", "ge\xE2\x80\x99uzda"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(
      ran.out,
      "neirzma\tnei zma\tFOND + MORE\tnelci + zmadu\n"
      "neirzma\tnote\tthe hyphen r after \"nei\" is not needed: the canonical form is neizma\n"
      "mlatu\tmlatu\tCAT\tmlatu\n"
      "mlatu\tnote\t\"mlatu\" is a gismu, not a lujvo: its own rafsi, which stands only at the end of a "
      "lujvo\n"
      "latker\tlat ker\tCAT + EAR\tmlatu + kerlo\n"
      "latker\tnote\t\"latker\" is a name (cmevla) made of rafsi, not a lujvo\n"
      "ge\xE2\x80\x99uzda\tge'u zda\tDOG + NEST\tgerku + zdani\n");
  // A plain canonical lujvo that is not the best of its tanru says so only when asked.
  EXPECT_EQ(WithDict({"split", "klamygau"}).out, "klamygau\tklam gau\tCOME + DO\tklama + gasnu\n");
  // The gap of 2130 points comes from two letters fewer (2000), no hyphen (100) and forms that add
  // 3 more (30); the vowels are equal.
  EXPECT_EQ(WithDict({"split", "--best", "klamygau"}).out,
            "klamygau\tklam gau\tCOME + DO\tklama + gasnu\n"
            "klamygau\tnote\tnot the best lujvo of its tanru: klagau scores 26653, klamygau 24523\n");
  // Each refusal says what the text is instead: a rafsi and whose it is, a word of another kind,
  // or a character that cannot be read, with its place counted from 1.
  const Ran refused = WithDict({"split", "tce", "spageti", "123"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out,
            "tce\terror\t\"tce\" is a rafsi of mutce (MUCH): a rafsi is no word of its own, it stands only "
            "inside a lujvo\n"
            "spageti\terror\t\"spageti\" is a fu'ivla, not a lujvo\n"
            "123\terror\t\"1\" (character 1) is a digit: lojban writes numbers as words\n");
  // In JSON the notes have fields of their own: an unneeded hyphen sets canonical to false and
  // gives the canonical form, while the hyphens stay as written. The kind is given both for a name
  // that was split and for a word that was refused.
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(WithDict({"--json", "split", "neirzma"}).out);
  EXPECT_EQ(json["canonical"], false);
  EXPECT_EQ(json["canonical form"], "neizma");
  EXPECT_EQ(json["hyphens"], nlohmann::ordered_json({"r", ""}));
  EXPECT_EQ(nlohmann::ordered_json::parse(WithDict({"--json", "split", "latker"}).out)["kind"], "cmevla");
  EXPECT_EQ(nlohmann::ordered_json::parse(WithDict({"--json", "split", "spageti"}).out)["kind"], "fu'ivla");
}

// A word of no letters given on the command line: its line shows it as ""
// rather than begin with a TAB, which marks the lines of findings alone.
TEST(CliCheck, AnEmptyWordIsShownAsQuotesNotAsAFinding) {
  const Ran ran = WithDict({"check", "gerku", " ", "coi"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out,
            "gerku\tgismu\n"
            "\"\"\tno lojban word\n"
            "\tproblem\tempty\tthere is no letter to read\n"
            "coi\tcmavo\n"
            "\trafsi of\tcondi\n"
            "\tnote\t\"coi\" is also the CVV rafsi of condi, which stands only inside a lujvo\n");
  // In JSON the word stays an empty string, as no line has to be told apart by its first
  // character.
  EXPECT_EQ(nlohmann::json::parse(WithDict({"--json", "check", ""}).out)["word"], "");
}

TEST(CliCheck, WritesTheKindThePartsAndEachFinding) {
  // One word for each outcome: a lujvo with its score, a text that is no word with its rule,
  // mended form and the words it falls into, and a cmavo that is a rafsi too.
  const Ran ran = WithDict({"check", "gerzda", "tosmabru", "coi"});
  EXPECT_EQ(ran.status, 1);  // tosmabru is no word
  EXPECT_EQ(ran.out,
            "gerzda\tlujvo\tger zda\tDOG + NEST\tgerku + zdani\n"
            "\tscore\t26622\n"
            "tosmabru\tno lojban word\ttos mabru\n"
            "\tproblem\ttosmabru\tit reads as to + smabru (the tosmabru failure): the hyphen y after \"tos\" "
            "keeps it one word\n"
            "\tmended\ttosymabru\tlujvo\n"
            "\twords\tto + smabru\n"
            "\tnote\tno word of the dictionary has the rafsi \"tos\"\n"
            "coi\tcmavo\n"
            "\trafsi of\tcondi\n"
            "\tnote\t\"coi\" is also the CVV rafsi of condi, which stands only inside a lujvo\n");
  // Words that are not lujvo count as good here; the status becomes 1 for a text that is no lojban
  // word.
  EXPECT_EQ(WithDict({"check", "blanu", "lojbangirz"}).status, 0);
  EXPECT_EQ(WithDict({"check"}, "klamygau\n").out,
            "klamygau\tlujvo\tklam gau\tCOME + DO\tklama + gasnu\n"
            "\tscore\t24523\n"
            "\tbest\tklagau\t26653\n"
            "\tnote\tnot the best lujvo of its tanru: klagau scores 26653, klamygau 24523\n");
  // The book's rule of la in names, when asked.
  EXPECT_EQ(WithDict({"check", "--book-names", "latker"}).out.substr(0, 22), "latker\tno lojban word\n");
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(WithDict({"--json", "check", "neirzma"}).out);
  EXPECT_EQ(json["kind"], "lujvo");
  EXPECT_EQ(json["canonical"], false);
  EXPECT_EQ(json["canonical form"], "neizma");
  EXPECT_EQ(json["parts"][0].dump(),
            "{\"text\":\"nei\",\"shape\":\"CVV\",\"hyphen\":\"r\",\"gismu\":\"nelci\","
            "\"keyword\":\"FOND\"}");
  EXPECT_EQ(json["best"]["word"], "neizma");
  // Positions count from 0: in patta'a the 2 is the first t of the pair tt, and the mended form
  // puts a y between the two.
  const nlohmann::ordered_json broken =
      nlohmann::ordered_json::parse(WithDict({"--json", "check", "patta'a"}).out);
  EXPECT_EQ(broken["problems"][0]["rule"], "impermissible-cluster");
  EXPECT_EQ(broken["problems"][0]["position"], 2);
  EXPECT_EQ(broken["mended"], "patyta'a");
}

TEST(CliMake, TakesRafsiNamesAndListsOfAnyLength) {
  // Rafsi written with dashes stand fixed, so the choice is between zda and zdani alone, which
  // makes the count 2.
  EXPECT_EQ(WithDict({"make", "-n", "2", "-lat-", "-ker-", "-lat-", "zdani"}).out,
            "# 2\nlatkerlatyzda\t19624\nlatkerlatyzdani\t17585\n");
  // The number limits the list, not the count: 6 are formed and one is shown.
  EXPECT_EQ(WithDict({"make", "-n1", "dog", "nest"}).out, "# 6\ngerzda\t26622\n");
  EXPECT_EQ(WithDict({"make", "--all", "dog", "nest"}).out, WithDict({"make", "dog", "nest"}).out);
  EXPECT_EQ(WithDict({"make", "--cmevla", "mlatu", "kerlo"}).out,
            "# 4\nlatker\t26602\nlatkerl\t25572\nmlatyker\t24492\nmlatykerl\t23462\n");
  // The book's rule drops the two names that begin with la. In mlatyker and mlatykerl the la
  // follows an m, so they stay.
  EXPECT_EQ(WithDict({"make", "--cmevla", "--book-names", "mlatu", "kerlo"}).out,
            "# 2\nmlatyker\t24492\nmlatykerl\t23462\n");
  // A tanru of seven words. The best has 28 characters: 4000 for the length, 500 for one
  // apostrophe, 200 for its three hyphens (r, y, y), 390 for the forms and 9 for the vowels make
  // 5099.
  const Ran seven =
      WithDict({"make", "-n", "1", "kilto", "grake", "mitre", "mitre", "frinu", "snidu", "snidu"});
  EXPECT_EQ(seven.status, 0);
  EXPECT_EQ(seven.out, "# 32\nki'orgratretrefrinynidysnidu\t5099\n");
  // The explained and JSON styles take the same options.
  EXPECT_TRUE(
      WithDict({"make", "--explain", "-n", "1", "-lat-", "kerlo"})
          .out.starts_with("# 1\nlatkerlo\t24563\tlat(CVC) kerlo(CVCCV)\tlength 8: 24000 + apostrophes "
                           "0: 0 + hyphens 0: 500 + rafsi forms 6: 60 + vowels 3: 3 = 24563\tunlisted\n# "));
  // A name can be made of one word, where a lujvo needs two.
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(WithDict({"--json", "make", "--cmevla", "-n", "1", "mlatu"}).out);
  EXPECT_EQ(json["count"], 2);
  EXPECT_EQ(json["lujvo"][0]["word"], "lat");
  // lat- is accepted as the first word; the same text as the second word gives the error.
  EXPECT_EQ(WithDict({"make", "lat-", "lat-"}).out, "# error\t\"lat-\" can only begin the tanru\n");
}

// Run through RunCli, since a --dict added in front would get in the way of the cases about that
// option. Each case must leave the output empty and write its problem and then the whole usage to
// the messages, with status 2, apart from the 1 of a refused word.
TEST(CliUsage, RefusesWithTheUsageAndStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    std::string problem;
  } cases[] = {
      {{}, "no command given"},
      {{"frob"}, "unknown command frob"},
      {{"--frob", "split"}, "unknown option --frob"},
      {{"split", "--dict"}, "--dict needs a file name"},
      {{"--dict=", "split"}, "--dict needs a file name"},
      {{"--cmavo", "--dict", "x", "split"}, "--dict and --cmavo cannot go together"},
      {{"--explain", "define", "gerzda"}, "--explain goes with split and make, and not with --json"},
      {{"--json", "--explain", "make", "dog", "nest"},
       "--explain goes with split and make, and not with --json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const Ran ran = RunCli(c.arguments);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "korvantelix-cli: " + c.problem + "\n" + std::string(Usage));
  }
  // Options stand anywhere before "--"; after it, and alone, "-" things are words.
  EXPECT_EQ(WithDict({"split", "--", "--json"}).out,
            "--json\terror\tBad lujvo.  Can't end with a consonant.\n");
  // The first 9 characters are enough to show that --json took effect even after the word.
  EXPECT_EQ(WithDict({"split", "gerzda", "--json"}).out.substr(0, 9), "{\"word\":\"");
  EXPECT_EQ(WithDict({"--dict=" + Dict, "split", "-"}).out,
            "-\terror\tBad lujvo.  Can't end with a consonant.\n");
}

TEST(CliUsage, HelpAndVersionGoToTheOutput) {
  // Asking for help is no error, even after a command: status 0 and the text on the output. It
  // begins with the same Usage that the refusals print and goes on with more, such as the table of
  // rafsi forms, so just its start is compared.
  const Ran help = RunCli({"split", "-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.substr(0, Usage.size()), Usage);
  EXPECT_NE(help.out.find("               CV'V: rafsi form 6, vowels 2\n"), std::string::npos);
  EXPECT_TRUE(help.out.ends_with("cannot be written or too little memory.\n"));
  const Ran version = RunCli({"--version"});
  EXPECT_EQ(version.out, "korvantelix-cli " + std::string(ProgramVersion) + "\n");
}

TEST(CliDictionary, AFileThatCannotBeReadIsNamedWithThePlacesTried) {
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the directory and the name make one path
  const Ran ran = RunCli({"--dict", KV_DATA_DIR "/NO-SUCH.ENG", "make", "dog", "nest"});
  // A dictionary that cannot be opened ends the run with status 2 and no output, before any tanru
  // is answered. The messages give the path with the reason, then the places looked in, each with
  // the option it came from.
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "korvantelix-cli: " KV_DATA_DIR
                     "/NO-SUCH.ENG: File error 2. File not found\n"
                     "korvantelix-cli: looked for the dictionary in:\n"
                     "  " KV_DATA_DIR "/NO-SUCH.ENG (--dict)\n");
}

}  // namespace
}  // namespace kv::cli
