// The CLI's own JSON writer: the commas it puts in, and strings, numbers
// and truth values written byte for byte as nlohmann::json's dump writes
// them, on chosen and on random bytes; and each JSON form of the CLI, every
// field it may hold filled with awkward bytes, written as the dump of the
// object it stands for.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formats.h"
#include "support/memory_streams.h"

namespace kv::cli {
namespace {

std::string Dumped(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Flushes before reading sink.text, so that nothing Output still holds is missing from the
// comparison.
std::string Written(std::string_view text) {
  test::MemorySink sink;
  Output out(sink);
  WriteJsonString(out, text);
  out.Flush();
  return sink.text;
}

TEST(JsonWriter, WritesStringsAsNlohmannDoes) {
  // The text with NUL is given its length, 11, because a plain literal would end at the first
  // byte. The later rows set valid characters beside broken neighbours: ED 9F BF is U+D7FF, the
  // last before the surrogates, and ED A0 80 is the first surrogate. Sequences cut short stand
  // both before a blank and at the end of the text, where a reader must not run past the last
  // byte.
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
    // The trace shows the dumped form, which is valid UTF-8 even where the text itself is not.
    SCOPED_TRACE(Dumped(text));
    EXPECT_EQ(Written(text), Dumped(text));
  }
  // Random bytes, weighted to the ones that begin and continue characters.
  std::mt19937 random(7);
  // Besides the lead bytes, the list holds the limits of what may follow them: after E0 the next
  // byte must be A0 to BF, after ED 80 to 9F. The generator's fixed seed makes a failing round
  // come back on the next run.
  const std::vector<unsigned char> likely = {'a',  '"',  '\\', 0x00, 0x1b, 0x7f, 0x80, 0x9f, 0xa0, 0xbf,
                                             0xc0, 0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
  for (int round = 0; round < 20000; ++round) {
    // 0 to 11 bytes, so a draw can be empty or end in the middle of a character.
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
  // The chain goes through the places where a comma is due or must be left out: none after an
  // opening bracket or a key, one before a second key or value, and one after a nested array or
  // object has closed, even an empty one.
  json.BeginObject().Key("a").BeginArray().EndArray().Key("b").BeginArray().Number(1).Number(-2);
  json.BeginObject().EndObject().BeginArray().String("x").EndArray().EndArray();
  json.Key("c").BeginObject().Key("d").Number(3).EndObject().Key("e").String("f").EndObject().EndLine();
  // A second writer on the same Output starts afresh, so its bracket follows the line end without
  // a comma.
  JsonWriter(out).BeginArray().EndArray().EndLine();
  out.Flush();
  EXPECT_EQ(sink.text, "{\"a\":[],\"b\":[1,-2,{},[\"x\"]],\"c\":{\"d\":3},\"e\":\"f\"}\n[]\n");
}

TEST(JsonWriter, WritesNumbersAndTruthAsNlohmannDoes) {
  using nlohmann::json;
  test::MemorySink sink;
  Output out(sink);
  JsonWriter writer(out);
  json expected = json::array();
  writer.BeginArray();
  // The lowest value has no positive counterpart in 64 signed bits, so digits made by simply
  // negating the number would overflow on it.
  for (const std::int64_t n :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{26622}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()}) {
    writer.Number(n);
    expected.push_back(n);
  }
  // The largest value, 18446744073709551615, does not fit a signed 64-bit number; sent through one
  // it would come out as -1.
  for (const std::uint64_t n :
       {std::uint64_t{0}, std::uint64_t{100000}, std::numeric_limits<std::uint64_t>::max()}) {
    writer.Number(n);
    expected.push_back(n);
  }
  // An int and a std::size_t are passed as they are, so Number must accept these types without an
  // ambiguous call.
  writer.Number(-32768).Number(std::size_t{4096}).Bool(true).Bool(false).EndArray().EndLine();
  expected.push_back(-32768);
  expected.push_back(std::size_t{4096});
  expected.push_back(true);
  expected.push_back(false);
  out.Flush();
  EXPECT_EQ(sink.text, expected.dump() + "\n");
}

// Texts and lists short enough to be put in place at once and too long for
// it, plain and with a byte to escape, after a key, first and after a
// comma: written as nlohmann writes them.
TEST(JsonWriter, WritesTextsOfEveryLengthAlike) {
  using Ordered = nlohmann::ordered_json;
  for (std::size_t length = 0; length <= 70; ++length) {
    for (const char odd : {'a', '"', '\x01', '\xff'}) {
      std::string text(length, 'x');
      // An empty text has no middle byte to replace.
      if (length > 0) text[length / 2] = odd;
      // One to seven items, each the first third of the text. The odd byte stands at length / 2,
      // beyond that third, so the items are x's or empty: length 69 gives seven items of 23 x's.
      const std::vector<std::string> list(length % 7 + 1, text.substr(0, length / 3));
      test::MemorySink sink;
      Output out(sink);
      JsonWriter json(out);
      json.BeginArray().String(text).String(text).Strings(list, [](const std::string& t) { return t; });
      json.BeginObject().Key("k").String(text).Key("l").Strings(list, [](const std::string& t) { return t; });
      json.Key("m").Number(1).EndObject().EndArray().EndLine();
      out.Flush();
      // nlohmann reads a braced list as an object when each element is a pair that begins with a
      // string, and as an array otherwise. So the inner braces make an object and the outer ones
      // an array.
      const Ordered expected = {text, text, list, {{"k", text}, {"l", list}, {"m", 1}}};
      ASSERT_EQ(sink.text, expected.dump(-1, ' ', false, Ordered::error_handler_t::replace) + "\n")
          << "length " << length << ", odd byte " << int(odd);
    }
  }
}

// Bytes that every text field of the fixtures holds besides its own: a
// quote, a backslash, controls, a broken and a whole character.
const std::string Awkward = std::string("\"\\\x00\x1b]0;x\x07\x7f\xc3(\xe9\xf0\x9f\x90\x95", 17);

// Keeps the field's own text in front of the awkward bytes, so that two fields written in each
// other's place still show up as a difference. Awkward is built with its length because its third
// byte is NUL.
std::string Odd(std::string_view text) { return std::string(text) + Awkward; }

using Ordered = nlohmann::ordered_json;

// ordered_json keeps keys in the order they were put in, where plain json sorts them; that is what
// lets these tests pin the order of the fields. The line end is added because each form closes
// with one.
std::string Dump(const Ordered& object) {
  return object.dump(-1, ' ', false, Ordered::error_handler_t::replace) + "\n";
}

// Runs one of the Write functions on a fresh Output and returns its text. Below this point a
// std::string argument would pick this template over the string_view overload, being the closer
// match, and fail to compile.
template <typename Write>
std::string Written(Write write) {
  test::MemorySink sink;
  Output out(sink);
  write(out);
  out.Flush();
  return sink.text;
}

// The last member is the places already read: one list for each place, with the names that share
// it. It need not agree with the "$zdani1" text before it, since the expected JSON takes each from
// its own field.
words::Listing OddListing() {
  return {
      Odd("gerku+zdani"), Odd("kennel"), Odd("$zdani1"), {{Odd("zdani1")}, {Odd("zdani2"), Odd("gerku1")}}};
}

words::Lujvo OddLujvo() {
  words::Lujvo l;
  l.word = Odd("gerzda");
  l.score = 26622;
  l.parts = {{Odd("ger"), {1, "CVC"}, Odd("")}, {Odd("zda"), {2, "CCV"}, Odd("y")}};
  // Count and points of length, apostrophes, hyphens, rafsi forms and vowels, in that order. The
  // points add up to the score: 26000 + 0 + 500 + 120 + 2 = 26622. The hyphens' 0 beside 500 shows
  // whether count and points are mixed up.
  l.terms = {{6, 26000}, {0, 0}, {0, 500}, {12, 120}, {2, 2}};
  l.listings = {OddListing(), OddListing()};
  return l;
}

// The two lists in "places read" differ in length on purpose of the notation: if each held exactly
// two names, nlohmann would take them for key and value pairs and build an object.
const Ordered OddListingJson = {{"tanru", Odd("gerku+zdani")},
                                {"definition", Odd("kennel")},
                                {"places", Odd("$zdani1")},
                                {"places read", {{Odd("zdani1")}, {Odd("zdani2"), Odd("gerku1")}}}};

TEST(JsonForms, SplitAndItsRefusalWriteEveryFieldInOrder) {
  words::SplitWord split;
  split.lujvo = OddLujvo();
  // Each pair is a keyword and its gismu. The JSON splits them into two parallel arrays, just as
  // it splits the parts into rafsi, forms and hyphens.
  split.tanru = {{Odd("DOG"), Odd("gerku")}, {Odd("NEST"), Odd("zdani")}};
  split.kind = words::Kind::Cmevla;
  split.canonical = false;
  split.canonicalForm = Odd("gerzda");
  split.best = Odd("gerzda");
  split.bestScore = -3;
  split.notes = {Odd("a"), Odd("b")};
  const Ordered expected = {{"word", Odd("word")},
                            {"rafsi", {Odd("ger"), Odd("zda")}},
                            {"forms", {"CVC", "CCV"}},
                            {"hyphens", {Odd(""), Odd("y")}},
                            {"keywords", {Odd("DOG"), Odd("NEST")}},
                            {"gismu", {Odd("gerku"), Odd("zdani")}},
                            {"score", 26622},
                            {"listed", true},
                            {"listings", {OddListingJson, OddListingJson}},
                            {"kind", "cmevla"},
                            {"canonical", false},
                            {"canonical form", Odd("gerzda")},
                            {"best", {{"word", Odd("gerzda")}, {"score", -3}}},
                            {"notes", {Odd("a"), Odd("b")}}};
  // The final true asks for the listing: it adds "listed", true here because there are listings,
  // and the listings themselves.
  EXPECT_EQ(Written([&](Output& out) { WriteSplit(out, Style::Json, Odd("word"), split, true); }),
            Dump(expected));

  // Unmarked, a plain lujvo without parts: no listing, no verdict, no rafsi.
  words::SplitWord plain;
  plain.lujvo.score = 7;
  // Without parts the rafsi, forms and hyphens are left out, while keywords and gismu stay as
  // empty arrays. Ordered::array() is spelled out because {} would not give an empty array.
  const Ordered bare = {
      {"word", "x"}, {"keywords", Ordered::array()}, {"gismu", Ordered::array()}, {"score", 7}};
  EXPECT_EQ(Written([&](Output& out) { WriteSplit(out, Style::Json, "x", plain); }), Dump(bare));

  words::SplitWord refused;
  refused.kind = words::Kind::Gismu;
  refused.letters = "gerku";
  const words::Error error{Odd("\"gerku\" is a gismu, not a lujvo")};
  // A refused split also names the kind of the word, taken from the SplitWord; its letters are not
  // written. The refusal of a definition, below, has no kind to give.
  EXPECT_EQ(Written([&](Output& out) { WriteSplitError(out, Style::Json, Odd("w"), error, refused); }),
            Dump({{"word", Odd("w")}, {"error", error.message}, {"kind", "gismu"}}));
  EXPECT_EQ(Written([&](Output& out) { WriteDefineError(out, Style::Json, Odd("w"), error); }),
            Dump({{"word", Odd("w")}, {"error", error.message}}));
}

TEST(JsonForms, CheckWritesEveryFieldInOrder) {
  words::Checked c;
  c.word = Odd("word");
  c.letters = Odd("letters");
  c.kind = words::Kind::Lujvo;
  // The JSON has "pause before" ahead of gismu and keyword, unlike the record. In the second part
  // the false pause and the empty gismu and keyword lose their keys, but the empty hyphen keeps
  // its own.
  c.parts = {{Odd("ger"), Odd("CVC"), Odd("y"), Odd("gerku"), Odd("DOG"), true},
             {Odd("nai"), Odd("CVV"), "", "", "", false}};
  // The flag at the end marks a problem of the whole word, so its position, 9, must not appear in
  // the JSON.
  c.problems = {{Odd("tosmabru"), Odd("falls apart"), 3, false}, {Odd("whole"), Odd("no"), 9, true}};
  c.mended = Odd("mended");
  c.mendedKind = words::Kind::Fuhivla;
  c.words = {Odd("lo"), Odd("broda")};
  c.canonical = false;
  c.canonicalForm = Odd("canonical");
  c.score = 12;
  c.best = Odd("best");
  c.bestScore = 13;
  c.rafsiOf = Odd("gerku");
  c.experimental = true;
  c.notes = {Odd("note")};
  const Ordered expected = {{"word", Odd("word")},
                            {"letters", Odd("letters")},
                            {"kind", "lujvo"},
                            {"parts",
                             {{{"text", Odd("ger")},
                               {"shape", Odd("CVC")},
                               {"hyphen", Odd("y")},
                               {"pause before", true},
                               {"gismu", Odd("gerku")},
                               {"keyword", Odd("DOG")}},
                              {{"text", Odd("nai")}, {"shape", Odd("CVV")}, {"hyphen", ""}}}},
                            {"problems",
                             {{{"rule", Odd("tosmabru")}, {"message", Odd("falls apart")}, {"position", 3}},
                              {{"rule", Odd("whole")}, {"message", Odd("no")}}}},
                            {"mended", Odd("mended")},
                            {"mended kind", "fu'ivla"},
                            {"words", {Odd("lo"), Odd("broda")}},
                            {"canonical", false},
                            {"canonical form", Odd("canonical")},
                            {"score", 12},
                            {"best", {{"word", Odd("best")}, {"score", 13}}},
                            {"rafsi of", Odd("gerku")},
                            {"experimental", true},
                            {"notes", {Odd("note")}}};
  EXPECT_EQ(Written([&](Output& out) { WriteCheck(out, Style::Json, c); }), Dump(expected));

  // Not a lujvo: no canonical, score or best, though the record holds them.
  c.kind = words::Kind::Cmavo;
  // Emptying a field must drop its key altogether. mendedKind still holds Fuhivla here, so this
  // also checks that "mended kind" goes when mended is empty.
  c.parts.clear();
  c.problems.clear();
  c.mended.clear();
  c.words.clear();
  c.rafsiOf.clear();
  c.experimental = false;
  c.notes.clear();
  EXPECT_EQ(Written([&](Output& out) { WriteCheck(out, Style::Json, c); }),
            Dump({{"word", Odd("word")}, {"letters", Odd("letters")}, {"kind", "cmavo"}}));
  EXPECT_EQ(Written([&](Output& out) { WriteCheckError(out, Style::Json, Odd("w"), {Odd("e")}); }),
            Dump({{"word", Odd("w")}, {"error", Odd("e")}}));
}

// A listed lujvo whose texts are plain goes out in one piece; one odd byte
// in any one text, or a word too long for the piece, sends it the value by
// value way: the same JSON each time.
TEST(JsonForms, ARankedLujvoIsWrittenAsDumpWritesItWhicheverTextIsOdd) {
  const auto plain = [] {
    words::Lujvo l;
    l.word = "gerzda";
    l.score = -26622;
    l.parts = {{"ger", {1, "CVC"}, ""}, {"zda", {2, "CCV"}, "y"}, {"", {0, "?"}, ""}};
    // Negative and ten-digit numbers, because a piece put together in one go must have room for
    // the longest of them.
    l.terms = {{6, 26000}, {-1, 0}, {0, 500}, {12, 120}, {2147483647, -2147483647}};
    return l;
  };
  // Builds the expected object from the record's own fields, so each altered case below brings its
  // expectation with it. "listed" is false and no listings follow, since none of the cases has
  // any.
  const auto json = [](const words::Lujvo& l) {
    Ordered rafsi = Ordered::array(), forms = Ordered::array(), hyphens = Ordered::array();
    for (const words::Part& p : l.parts) {
      rafsi.push_back(p.rafsi);
      forms.push_back(std::string(p.form.name));
      hyphens.push_back(p.hyphen);
    }
    const auto term = [](const words::Term& t) { return Ordered{{"count", t.count}, {"points", t.points}}; };
    return Ordered{{"word", l.word},
                   {"score", l.score},
                   {"rafsi", rafsi},
                   {"forms", forms},
                   {"hyphens", hyphens},
                   {"terms",
                    {{"length", term(l.terms.length)},
                     {"apostrophes", term(l.terms.apostrophes)},
                     {"hyphens", term(l.terms.hyphens)},
                     {"rafsi forms", term(l.terms.rafsiForms)},
                     {"vowels", term(l.terms.vowels)}}},
                   {"listed", false}};
  };
  // Case 0 stays plain; each of the others changes one thing. The \x7f of case 3 needs no escape
  // in JSON and must come out as it is, and the missing parts of case 6 must give three empty
  // arrays.
  std::vector<words::Lujvo> cases(7, plain());
  cases[1].word = Odd("gerzda");
  cases[2].parts[1].rafsi = Odd("zda");
  cases[3].parts[2].hyphen = "\x7f";
  cases[4].parts[0].form.name = "C\"C";
  cases[5].word = std::string(2000, 'x');  // longer than the piece
  cases[6].parts.clear();
  for (std::size_t k = 0; k < cases.size(); ++k) {
    words::Ranking ranking;
    ranking.formed = 3;
    // A plain lujvo follows each case, which checks the comma between the two and that an odd one
    // leaves nothing behind that alters the next. The count comes from formed, 3, not from the two
    // entries in the list.
    ranking.lujvo = {cases[k], plain()};
    const Ordered expected = {{"tanru", Ordered::array()},
                              {"keywords", Ordered::array()},
                              {"gismu", Ordered::array()},
                              {"count", 3},
                              {"lujvo", {json(cases[k]), json(plain())}}};
    EXPECT_EQ(Written([&](Output& out) { WriteRanking(out, Style::Json, ranking, {}, true); }),
              Dump(expected))
        << "case " << k;
  }
}

TEST(JsonForms, RankingAndItsRefusalWriteEveryFieldInOrder) {
  words::Ranking ranking;
  // The second word has neither keyword nor gismu, yet keeps its place as "" in both arrays, so
  // that they stay in step with the tanru.
  ranking.tanru = {{Odd("DOG"), Odd("gerku")}, {"", ""}};
  ranking.formed = std::numeric_limits<std::uint64_t>::max();
  ranking.lujvo = {OddLujvo(), OddLujvo()};
  ranking.lujvo[1].listings.clear();
  ranking.lujvo[1].parts.clear();
  // given holds views, so the strings need names that outlive it; a view of a temporary Odd("dog")
  // would dangle at once.
  const std::string dog = Odd("dog"), zda = Odd("-zda-");
  const std::string_view given[] = {dog, zda};
  const Ordered terms = {{"length", {{"count", 6}, {"points", 26000}}},
                         {"apostrophes", {{"count", 0}, {"points", 0}}},
                         {"hyphens", {{"count", 0}, {"points", 500}}},
                         {"rafsi forms", {{"count", 12}, {"points", 120}}},
                         {"vowels", {{"count", 2}, {"points", 2}}}};
  const Ordered first = {{"word", Odd("gerzda")},
                         {"score", 26622},
                         {"rafsi", {Odd("ger"), Odd("zda")}},
                         {"forms", {"CVC", "CCV"}},
                         {"hyphens", {Odd(""), Odd("y")}},
                         {"terms", terms},
                         {"listed", true},
                         {"listings", {OddListingJson, OddListingJson}}};
  // The second lujvo has no parts, and a ranking then writes empty arrays where a split leaves the
  // keys out. Being unlisted, it has "listed" but no "listings".
  const Ordered second = {{"word", Odd("gerzda")},
                          {"score", 26622},
                          {"rafsi", Ordered::array()},
                          {"forms", Ordered::array()},
                          {"hyphens", Ordered::array()},
                          {"terms", terms},
                          {"listed", false}};
  // "tanru" repeats the words as they were given, -zda- with its hyphens, and not the gismu found
  // for them. The echo text passed beside them does not appear in the JSON.
  const Ordered expected = {{"tanru", {Odd("dog"), Odd("-zda-")}},
                            {"keywords", {Odd("DOG"), ""}},
                            {"gismu", {Odd("gerku"), ""}},
                            {"count", std::numeric_limits<std::uint64_t>::max()},
                            {"lujvo", {first, second}}};
  EXPECT_EQ(Written([&](Output& out) {
              WriteRanking(out, Style::Json, ranking, {given, Odd("echo")}, true);
            }),
            Dump(expected));
  // Without the final true the two listing keys vanish and the rest stays the same. Erasing
  // "listings" from the second lujvo, which has none, does nothing.
  Ordered unmarked = expected;
  for (Ordered& l : unmarked["lujvo"]) {
    l.erase("listed");
    l.erase("listings");
  }
  EXPECT_EQ(Written([&](Output& out) {
              WriteRanking(out, Style::Json, ranking, {given, ""});
            }),
            Dump(unmarked));
  EXPECT_EQ(Written([&](Output& out) { WriteRanking(out, Style::Json, {}); }),
            Dump({{"tanru", Ordered::array()},
                  {"keywords", Ordered::array()},
                  {"gismu", Ordered::array()},
                  {"count", 0},
                  {"lujvo", Ordered::array()}}));
  EXPECT_EQ(Written([&](Output& out) {
              WriteMakeError(out, Style::Json, {given, "x"}, {Odd("e")});
            }),
            Dump({{"tanru", {Odd("dog"), Odd("-zda-")}}, {"error", Odd("e")}}));
}

TEST(JsonForms, DefinitionWritesEveryFieldInOrder) {
  // The members are word, whether it is a cmavo, keyword, hint, Selmaho, definition and notes. A
  // cmavo's keyword is written under "gloss", and the gloss's own word is not written at all.
  const words::Gloss gismu{Odd("gerku"),       false,       Odd("dog"), Odd("hint"), "",
                           Odd("x1 is a dog"), Odd("notes")};
  const words::Gloss cmavo{Odd("nai"), true, Odd("not"), "", Odd("NAI"), Odd("negates"), Odd("")};
  const Ordered gismuJson = {{"kind", "gismu"},
                             {"keyword", Odd("dog")},
                             {"hint", Odd("hint")},
                             {"definition", Odd("x1 is a dog")},
                             {"notes", Odd("notes")}};
  const Ordered cmavoJson = {{"kind", "cmavo"},
                             {"selmaho", Odd("NAI")},
                             {"gloss", Odd("not")},
                             {"definition", Odd("negates")},
                             {"notes", Odd("")}};

  words::Definition d;
  d.word = Odd("gerku");
  d.gloss = gismu;
  d.rafsi = {Odd("ger"), Odd("ge'u")};
  Ordered expected = {{"word", Odd("gerku")}};
  // update appends the gloss's keys after "word" in their own order, so they stand between the
  // word and its rafsi.
  expected.update(gismuJson);
  expected["rafsi"] = {Odd("ger"), Odd("ge'u")};
  EXPECT_EQ(Written([&](Output& out) { WriteDefinition(out, Style::Json, d); }), Dump(expected));

  // A glossed word without rafsi still writes an empty array. Listings without a split give a
  // "lujvo" object that has no parts.
  d.gloss = cmavo;
  d.rafsi.clear();
  d.listings = {OddListing()};
  expected = {{"word", Odd("gerku")}};
  expected.update(cmavoJson);
  expected["rafsi"] = Ordered::array();
  expected["lujvo"] = {{"listed", true}, {"listings", {OddListingJson}}};
  EXPECT_EQ(Written([&](Output& out) { WriteDefinition(out, Style::Json, d); }), Dump(expected));

  // A lujvo, unlisted: its parts, one glossed as a gismu, one as a cmavo and
  // one the glossary lacks.
  d = {};
  d.word = Odd("w");
  words::SplitWord split;
  split.lujvo = OddLujvo();
  // A third part is added so that parts, tanru and glosses have three entries each; they are
  // matched by position.
  split.lujvo.parts.push_back({Odd("lat"), {1, "CVC"}, ""});
  split.tanru = {{Odd("DOG"), Odd("gerku")}, {Odd("NOT"), Odd("nai")}, {Odd("CAT"), Odd("mlatu")}};
  d.split = split;
  d.parts = {gismu, cmavo, std::nullopt};
  // The word comes from the tanru but the keyword from the gloss: dog, not DOG. The third part has
  // no gloss, so there the tanru's keyword, CAT, stands in.
  Ordered first = {{"rafsi", Odd("ger")}, {"form", "CVC"}, {"hyphen", Odd("")}, {"word", Odd("gerku")}};
  first.update(gismuJson);
  Ordered second = {{"rafsi", Odd("zda")}, {"form", "CCV"}, {"hyphen", Odd("y")}, {"word", Odd("nai")}};
  second.update(cmavoJson);
  const Ordered third = {{"rafsi", Odd("lat")},
                         {"form", "CVC"},
                         {"hyphen", ""},
                         {"word", Odd("mlatu")},
                         {"keyword", Odd("CAT")}};
  // With no gloss for the whole word, its own "rafsi" key is absent. Unlike in a ranking, an
  // unlisted lujvo keeps "listings" here, as an empty array.
  expected = {
      {"word", Odd("w")},
      {"lujvo", {{"listed", false}, {"listings", Ordered::array()}, {"parts", {first, second, third}}}}};
  EXPECT_EQ(Written([&](Output& out) { WriteDefinition(out, Style::Json, d); }), Dump(expected));

  // With no gloss, listings or split, nothing but the word is left to write.
  d = {};
  d.word = Odd("none");
  EXPECT_EQ(Written([&](Output& out) { WriteDefinition(out, Style::Json, d); }),
            Dump({{"word", Odd("none")}}));
}

}  // namespace
}  // namespace kv::cli
