// The split of an arbitrary typed word against the real dictionary, through
// the library as `korvantelix-cli split` calls it.  A word it accepts must be
// one that the rules rebuild, made of rafsi of known gismu (a gismu typed
// alone is one), and the word as it was typed: in small letters, or its
// letters as people type them (curly apostrophes, h, commas, pauses).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_utils.h"
#include "fuzz_support.h"
#include "morphology/typed_word.h"
#include "words/words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  const std::string_view given(reinterpret_cast<const char*>(data), size);
  const kv::words::Result<kv::words::SplitWord> split = kv::fuzz::RealEngine().Split(given);
  if (!split) {
    Require(!split.Failure().message.empty(), "an error comes with its message");
    return 0;
  }
  const kv::words::SplitWord& s = split.Value();
  Require(!s.tanru.empty(), "one rafsi or more");
  Require(s.lujvo.parts.size() == s.tanru.size(), "one rafsi for each word of the tanru");
  Require(s.lujvo.score > 0, "an accepted word is one the rules rebuild");
  std::string lower(kv::TrimBlanks(given));
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  Require(s.lujvo.word == lower || s.lujvo.word == kv::NormaliseTypedWord(kv::TrimBlanks(given)).Text,
          "the word split is the word typed, in small letters or as people type it");
  std::string spelled;
  for (std::size_t k = 0; k < s.tanru.size(); ++k) {
    Require(!s.lujvo.parts[k].rafsi.empty() && !s.tanru[k].gismu.empty(),
            "every rafsi is found with its gismu");
    spelled += s.lujvo.parts[k].rafsi + s.lujvo.parts[k].hyphen;
  }
  Require(spelled == s.lujvo.word, "the rafsi and hyphens spell the word");
  return 0;
}
