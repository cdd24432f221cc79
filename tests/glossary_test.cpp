// The glossary reader: its checks of a file, and its lookups on a small one
// and, against a plain scan, on the committed one.
#include "lexicon/glossary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

namespace fs = std::filesystem;

// GlossaryHeader has no line end of its own, and the reader refuses a last line without one, so
// the end is added here. Small is built from this string, so this must stay defined first: such
// constants of one file are initialised in the order they stand.
const std::string Header = std::string(GlossaryHeader) + "\n";

// broda is both a gismu and a lujvo, so that a lookup of one kind must pass
// over the other; ba is a prefix of ba'a, and zgibe'e is listed twice.
const std::string Small = Header +
                          "a\tc\tA\tsumti or\tlogical connective: sumti afterthought or\t\n"
                          "ba\tc\tPU\tbefore\ttime tense: before\t\n"
                          "ba'a\tc\tUI1\texpect\tattitudinal: expectation\t(cf. bavla'i)\n"
                          "broda\tg\tpredicate 1\t\tx1 is the first predicate\t\n"
                          "broda\tl\tbroda+broda\ta made-up lujvo\t$broda1\n"
                          "ca ma\tc\tPU*\twhen?\tsumti question asking for a time\t\n"
                          "gerku\tg\tdog\tbitch\tx1 is a dog of breed x2\t(cf. lorxu)\n"
                          "gerzda\tl\tgerku+zdani\tkennel, doghouse\t$zdani1 $zdani2 $=gerku1\n"
                          "zgibe'e\tl\tmusic+crew\tmusical group\t$bende1\n"
                          "zgibe'e\tl\tmusic+crew\torchestra\t$bende1 $=zgike2\n";

// Reads the bytes under the name "test". A function that returns a value cannot use ASSERT, so a
// refusal is recorded as a failure with the reader's reason, and a glossary without entries is
// handed back for the calling test to go on with.
Glossary ReadOrFail(const std::string& bytes) {
  GlossaryReading reading = ReadGlossary(bytes, "test");
  if (!reading.glossary) {
    ADD_FAILURE() << reading.error;
    return ReadGlossary(Header, "empty").glossary.value();
  }
  return std::move(*reading.glossary);
}

TEST(Glossary, FindsGismuAndCmavoAsTyped) {
  const Glossary glossary = ReadOrFail(Small);
  // The rows pin how a typed word is matched: capitals are folded (GerKU finds gerku), one leading
  // dot is dropped but not two, a dot at the end is not dropped, and neither a beginning (gerk)
  // nor an extension (gerkuu) counts as the word. "", "b" and "zzz" fall before, between and after
  // the entries.
  const struct {
    const char* typed;
    const char* word;  // nullptr: none
    // The defaults let a row that expects no entry stop after nullptr.
    bool cmavo = false;
    const char* keyword = "";
    const char* definition = "";
  } cases[] = {
      {"gerku", "gerku", false, "dog", "x1 is a dog of breed x2"},
      {"GerKU", "gerku", false, "dog", "x1 is a dog of breed x2"},
      {"a", "a", true, "sumti or", "logical connective: sumti afterthought or"},
      {".a", "a", true, "sumti or", "logical connective: sumti afterthought or"},
      {"ba", "ba", true, "before", "time tense: before"},
      {"ba'a", "ba'a", true, "expect", "attitudinal: expectation"},
      {"ca ma", "ca ma", true, "when?", "sumti question asking for a time"},
      {"broda", "broda", false, "predicate 1", "x1 is the first predicate"},
      {"ba'", nullptr},
      {"b", nullptr},
      {"", nullptr},
      {".", nullptr},
      {"..a", nullptr},
      {"A.", nullptr},
      {"gerzda", nullptr},  // a lujvo only
      {"aa", nullptr},
      {"zzz", nullptr},
      {"gerk", nullptr},
      {"gerkuu", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<WordGloss> found = glossary.FindWord(c.typed);
    ASSERT_EQ(found.has_value(), c.word != nullptr);
    // Past the ASSERT an empty result is what the row expected, and it has no fields to read.
    if (!found) continue;
    EXPECT_EQ(found->Word, c.word);
    EXPECT_EQ(found->IsCmavo, c.cmavo);
    EXPECT_EQ(found->Keyword, c.keyword);
    EXPECT_EQ(found->Definition, c.definition);
  }
}

// The columns of a line depend on its kind. The third is a gismu's keyword but a cmavo's Selmaho;
// the fourth is a gismu's hint but a cmavo's keyword. What a kind has no column for reads as
// empty: Selmaho for gerku, Hint for ba'a.
TEST(Glossary, GivesEachFieldOfItsKind) {
  const Glossary glossary = ReadOrFail(Small);
  const WordGloss gerku = glossary.FindWord("gerku").value();
  EXPECT_EQ(gerku.Hint, "bitch");
  EXPECT_EQ(gerku.Selmaho, "");
  EXPECT_EQ(gerku.Notes, "(cf. lorxu)");
  const WordGloss baha = glossary.FindWord("ba'a").value();
  EXPECT_EQ(baha.Selmaho, "UI1");
  EXPECT_EQ(baha.Hint, "");
  EXPECT_EQ(baha.Notes, "(cf. bavla'i)");
}

TEST(Glossary, FindsEveryListingOfALujvoInOrder) {
  const Glossary glossary = ReadOrFail(Small);
  const std::vector<LujvoGloss> gerzda = glossary.FindLujvo("GERZDA");
  ASSERT_EQ(gerzda.size(), 1u);
  EXPECT_EQ(gerzda[0].Word, "gerzda");
  EXPECT_EQ(gerzda[0].Tanru, "gerku+zdani");
  EXPECT_EQ(gerzda[0].Definition, "kennel, doghouse");
  EXPECT_EQ(gerzda[0].Places, "$zdani1 $zdani2 $=gerku1");

  // A lujvo may stand on several lines, even with the same tanru. The search must return the whole
  // run of them, in file order, wherever in the run it first lands.
  const std::vector<LujvoGloss> zgibehe = glossary.FindLujvo("zgibe'e");
  ASSERT_EQ(zgibehe.size(), 2u);
  EXPECT_EQ(zgibehe[0].Definition, "musical group");
  EXPECT_EQ(zgibehe[1].Definition, "orchestra");
  EXPECT_EQ(zgibehe[1].Places, "$bende1 $=zgike2");

  ASSERT_EQ(glossary.FindLujvo("broda").size(), 1u);
  EXPECT_EQ(glossary.FindLujvo("broda")[0].Tanru, "broda+broda");

  // gerku is present but as a gismu, gerzd and zgibe are beginnings of listed lujvo, and zzzzz
  // sorts after the last entry. ListsLujvo and FindLujvo must give the same verdict on each.
  const struct {
    const char* word;
    bool listed;
  } cases[] = {{"gerzda", true}, {"zgibe'e", true}, {"broda", true},  {"gerku", false},
               {"gerzd", false}, {"zgibe", false},  {"zzzzz", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(glossary.ListsLujvo(c.word), c.listed);
    EXPECT_EQ(glossary.FindLujvo(c.word).empty(), !c.listed);
  }
}

TEST(Glossary, ListsEachLujvoOnceInItsOrder) {
  const Glossary glossary = ReadOrFail(Small);
  // Small has four lujvo lines but three words: the two lines of zgibe'e give one name, and broda
  // is named for its l line, not its g line.
  EXPECT_EQ(glossary.ListedLujvo(), (std::vector<std::string_view>{"broda", "gerzda", "zgibe'e"}));
  EXPECT_TRUE(ReadOrFail(Header).ListedLujvo().empty());
}

TEST(Glossary, TakesUtf8TextAsItIs) {
  // The literal is split before "aise" because a hex escape takes in all hex digits that follow:
  // unsplit, \xA7a would be read as one escape. The bytes passed in are a temporary that is gone
  // before the lookup below, so the glossary cannot rely on its caller to keep them.
  const Glossary glossary = ReadOrFail(Header +
                                       "kafke\tg\tcough\t\tx1 coughs \xC3\xA0 la fran\xC3\xA7"
                                       "aise \xE2\x80\x94 x2\t\n");
  EXPECT_EQ(glossary.FindWord("kafke").value().Definition,
            "x1 coughs \xC3\xA0 la fran\xC3\xA7"
            "aise \xE2\x80\x94 x2");
  // A glossary of no entries is one.
  EXPECT_FALSE(ReadOrFail(Header).FindWord("a").has_value());
}

TEST(Glossary, RefusesMalformedFilesSayingWhereAndWhy) {
  // A valid gismu line: five tabs make six fields, with the hint and the notes empty.
  const std::string gerku = "gerku\tg\tdog\t\tx1 is a dog\t\n";
  // Most rows break one rule and are otherwise valid, so the message shows which check fired.
  // Where two could, the row pins which comes first: an empty line has neither word nor kind and
  // is refused for the kind. The UTF-8 rows sit at the limits of the encoding; F4 90 80 80, for
  // example, would be U+110000, one past the last character.
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"empty", "", "test: not a glossary: its first line is not \"#korvantelix glossary 1\""},
      {"a dictionary", "gerku ger  ge'u4gerk 5gerku7dog\r\n",
       "test: not a glossary: its first line is not \"#korvantelix glossary 1\""},
      {"another version", "#korvantelix glossary 2\n" + gerku,
       "test: not a glossary: its first line is not \"#korvantelix glossary 1\""},
      {"CR LF ends", "#korvantelix glossary 1\r\n" + gerku,
       "test: not a glossary: its first line is not \"#korvantelix glossary 1\""},
      {"cut short", Header + gerku.substr(0, gerku.size() - 1),
       "test: the last line has no line end (the file may be cut short)"},
      {"a header alone, cut short", std::string(GlossaryHeader),
       "test: the last line has no line end (the file may be cut short)"},
      {"a CR in a line", Header + "gerku\tg\tdog\t\tx1 is a dog\t\r\n", "test:2: a control character (0x0D)"},
      {"an empty line", Header + gerku + "\n", "test:3: no kind after the word"},
      {"no kind", Header + "gerku\n", "test:2: no kind after the word"},
      {"an unknown kind", Header + "gerku\tx\tdog\t\tx1\t\n", "test:2: unknown kind \"x\" (g, c or l)"},
      {"a kind of two letters", Header + "gerku\tgg\tdog\t\tx1\t\n",
       "test:2: unknown kind \"gg\" (g, c or l)"},
      {"a gismu short of a field", Header + "gerku\tg\tdog\tx1 is a dog\n",
       "test:2: a line of kind g has 6 fields, this one 4"},
      {"a cmavo with a field too many", Header + "a\tc\tA\tor\tconnective\t\t\n",
       "test:2: a line of kind c has 6 fields, this one 7"},
      {"a lujvo of gismu fields", Header + "gerzda\tl\tgerku+zdani\t\tkennel\t$zdani1\n",
       "test:2: a line of kind l has 5 fields, this one 6"},
      {"no word", Header + "\tg\tdog\t\tx1\t\n", "test:2: no word"},
      {"a pause dot", Header + ".a\tc\tA\tor\tconnective\t\n", "test:2: the word \".a\" begins with a dot"},
      {"capitals", Header + "Gerku\tg\tdog\t\tx1\t\n", "test:2: the word \"Gerku\" has capitals"},
      {"out of order", Header + gerku + "broda\tg\tpredicate\t\tx1\t\n",
       "test:3: \"broda\" is out of order, after \"gerku\""},
      {"a longer word first", Header + "ba'a\tc\tUI1\texpect\tx\t\nba\tc\tPU\tbefore\tx\t\n",
       "test:3: \"ba\" is out of order, after \"ba'a\""},
      {"a lujvo before the gismu of its word", Header + "broda\tl\tbroda+broda\t\t\nbroda\tg\tp\t\tx1\t\n",
       "test:3: the entries of \"broda\" are out of order (c, g, then l)"},
      {"a gismu twice", Header + gerku + gerku, "test:3: \"gerku\" is listed twice"},
      {"a gismu and a cmavo", Header + "gerku\tc\tGE\tdog\tx\t\n" + gerku,
       "test:3: \"gerku\" is both a gismu and a cmavo"},
      {"a lone continuation byte", Header + "gerku\tg\tdog\t\tx1 \x80\t\n",
       "test:2: bytes that are not UTF-8"},
      {"a sequence cut short", Header + "gerku\tg\tdog\t\tx1 \xC3\t\n", "test:2: bytes that are not UTF-8"},
      {"an overlong slash", Header + "gerku\tg\tdog\t\tx1 \xC0\xAF\t\n", "test:2: bytes that are not UTF-8"},
      {"a surrogate", Header + "gerku\tg\tdog\t\tx1 \xED\xA0\x80\t\n", "test:2: bytes that are not UTF-8"},
      {"past U+10FFFF", Header + "gerku\tg\tdog\t\tx1 \xF4\x90\x80\x80\t\n",
       "test:2: bytes that are not UTF-8"},
      {"a DEL", Header + "gerku\tg\tdog\t\tx1 \x7F\t\n", "test:2: a control character (0x7F)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const GlossaryReading reading = ReadGlossary(c.bytes, "test");
    EXPECT_FALSE(reading.glossary.has_value());
    EXPECT_EQ(reading.error, c.error);
  }
}

// Every word of the committed file and the words beside it, looked up by
// halving and by reading every line: the two agree.
TEST(Glossary, LookupsOfTheCommittedFileAgreeWithAPlainScan) {
  const std::string path = KV_DATA_DIR "/GLOSSARY.ENG";
  GlossaryReading reading = ReadGlossaryFile(path);
  ASSERT_TRUE(reading.glossary) << reading.error;
  const Glossary& glossary = *reading.glossary;

  // Binary mode, so that the scan sees the bytes as they are in the file.
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);  // the header
  // Gismu and cmavo go together because FindWord answers for both. Lujvo are counted, not just
  // collected, because one word may have several lines.
  std::set<std::string> roots;
  std::map<std::string, std::size_t> lujvoCount;
  while (std::getline(in, line)) {
    const std::string word = line.substr(0, line.find('\t'));
    // The kind follows the first tab: for "gerku\tg" the word is 5 bytes, the tab is at 5 and the
    // kind at 6. This relies on the reader having accepted the file above, since a line without a
    // tab would be indexed past its end.
    const char kind = line[word.size() + 1];
    if (kind == GlossaryLujvo) {
      ++lujvoCount[word];
    } else {
      roots.insert(word);
    }
  }
  // Without these floors a scan that gathered next to nothing would make the comparisons below
  // pass while testing little.
  ASSERT_GT(roots.size(), 2000u);
  ASSERT_GT(lujvoCount.size(), 3000u);

  std::set<std::string> probes;
  // For gerku this adds gerku, gerkua, gerku' and gerk, the places where a halving search is
  // likeliest to slip by one. A neighbour may itself be a word, so the expected answer is taken
  // from the scan and not assumed to be no. The word must not be empty, or size() - 1 wraps round;
  // the reader refuses such lines.
  auto addAround = [&](const std::string& word) {
    probes.insert(word);
    probes.insert(word + "a");
    probes.insert(word + "'");
    probes.insert(word.substr(0, word.size() - 1));
  };
  for (const std::string& word : roots) addAround(word);
  for (const auto& [word, count] : lujvoCount) addAround(word);
  const std::vector<std::string_view> listed = glossary.ListedLujvo();
  // No name twice, as many names as the scan found, and each of them known to the scan: together
  // these make the two sets equal.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_EQ(listed.size(), lujvoCount.size());
  for (const std::string_view word : listed) EXPECT_TRUE(lujvoCount.contains(std::string(word))) << word;

  for (const std::string& probe : probes) {
    SCOPED_TRACE(probe);
    EXPECT_EQ(glossary.FindWord(probe).has_value(), roots.contains(probe));
    const auto counted = lujvoCount.find(probe);
    EXPECT_EQ(glossary.ListsLujvo(probe), counted != lujvoCount.end());
    // The iterator is dereferenced only when the scan has the word; otherwise no listing is
    // expected.
    EXPECT_EQ(glossary.FindLujvo(probe).size(), counted == lujvoCount.end() ? 0u : counted->second);
  }
}

TEST(GlossaryFile, SaysWhyAFileCannotBeRead) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("kv_glossary_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string missing = (dir / "GLOSSARY.ENG").string();
  const std::string fifo = (dir / "fifo").string();
  // Opening a fifo for reading normally waits for a writer, and none ever comes here, so a reader
  // that did not guard against this would hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string bad = (dir / "bad").string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read. The line has two fields of the six a gismu needs.
  std::ofstream(bad, std::ios::binary) << Header << "gerku\tg\n";
  const std::string good = (dir / "good").string();
  std::ofstream(good, std::ios::binary) << Small;

  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {missing, missing + ": cannot open the glossary: No such file or directory"},
      {dir.string(), dir.string() + ": the glossary is not a regular file"},
      {fifo, fifo + ": the glossary is not a regular file"},
      {bad, bad + ":2: a line of kind g has 6 fields, this one 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const GlossaryReading reading = ReadGlossaryFile(c.path);
    EXPECT_FALSE(reading.glossary.has_value());
    EXPECT_EQ(reading.error, c.error);
  }
  // The same path through the file system must also succeed on a valid file, or a reader that
  // refused everything would pass the rows above.
  const GlossaryReading reading = ReadGlossaryFile(good);
  ASSERT_TRUE(reading.glossary) << reading.error;
  EXPECT_TRUE(reading.glossary->ListsLujvo("gerzda"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kv
