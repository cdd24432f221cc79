// Forming the lujvo of a tanru from arbitrary words, through the library as
// `korvantelix-cli make` calls it.  The input is either texts separated by
// '+', or, after a leading '#', pairs of bytes that pick entries of the real
// dictionary, so that real tanru of any length are reached as well as words
// it does not know.  A lujvo formed must split back into the rafsi it was
// formed of.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "words/words.h"

namespace {

// A lujvo the rules formed splits back into the rafsi it was made of, one of
// each of its gismu, in order.  (Not always into its keywords: the five
// BROD- gismu share their four-letter form, which the index gives to the
// first.)
void ReadsBack(const kv::words::Lujvo& formed) {
  using kv::fuzz::Require;
  const kv::words::Result<kv::words::SplitWord> split = kv::fuzz::RealEngine().Split(formed.word);
  Require(split.Ok(), "a formed lujvo splits without an error");
  const kv::words::SplitWord& s = split.Value();
  Require(s.lujvo.parts.size() == formed.parts.size(),
          "a formed lujvo splits into as many rafsi as it has gismu");
  for (std::size_t k = 0; k < formed.parts.size(); ++k) {
    Require(s.lujvo.parts[k].rafsi == formed.parts[k].rafsi, "a formed lujvo splits back into its own rafsi");
  }
  Require(s.lujvo.score == formed.score, "a formed lujvo splits back with its score");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const kv::Lexicon& lexicon = kv::fuzz::RealLexicon();
  kv::fuzz::ByteReader in(data, size);
  std::vector<std::string> texts;
  if (size > 0 && data[0] == '#') {
    in.Byte();
    while (!in.Empty() && texts.size() < 8) {
      const auto pick = static_cast<std::uint16_t>(in.Int16());
      const int entry = 1 + pick % lexicon.dictionary.Count();
      texts.emplace_back(lexicon.dictionary.Entry(entry).Keyword.view());
    }
  } else {
    while (!in.Empty() && texts.size() < 10) texts.emplace_back(in.Until('+'));
  }
  const std::vector<std::string_view> words(texts.begin(), texts.end());

  const kv::words::Result<kv::words::Ranking> made = kv::fuzz::RealEngine().Make(words);
  if (!made) {
    Require(!made.Failure().message.empty(), "an error comes with its message");
    return 0;
  }
  const kv::words::Ranking& r = made.Value();
  Require(r.tanru.size() >= 2 && r.tanru.size() <= 6, "two to six words");
  Require(r.lujvo.size() <= 32, "at most 32 lujvo kept");
  Require(r.lujvo.size() <= static_cast<std::size_t>(r.formed), "no more kept than formed");
  for (std::size_t i = 0; i < r.lujvo.size(); ++i) {
    Require(!r.lujvo[i].word.empty(), "every kept lujvo has letters");
    Require(r.lujvo[i].parts.size() == r.tanru.size(), "every kept lujvo has a rafsi of each word");
    Require(i == 0 || r.lujvo[i - 1].score >= r.lujvo[i].score, "best first");
    // The best and the last kept are read back; all 32 would slow the run tenfold.
    if (i == 0 || i + 1 == r.lujvo.size()) ReadsBack(r.lujvo[i]);
  }
  return 0;
}
