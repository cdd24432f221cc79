// Words through the whole chain of the translate mode, against the same
// chain with the reference procedures for the letter classes, the forming
// and the lookup of the rafsi: every record compared whole, on the shipped
// dictionary and on made-up ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "base/text_utils.h"
#include "morphology/decomposition.h"
#include "morphology/engine.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "support/differential.h"
#include "support/reference_procedures.h"

namespace kv {
namespace {

namespace reference = test::reference;
using test::Clusters;
using test::MadeDictionary;
using test::MakeDictionary;
using test::Mismatches;
using test::RafsiByte;
using test::SameLists;
using test::SameRecords;
using test::Shipped;
using test::Show;

// A word made of rafsi of the dictionary with hyphen letters here and there,
// so that many split and some are built back; or letters at random.
std::string MakeWord(std::mt19937& rng, const Dictionary& d) {
  std::string word;
  // One word in five is raw letters, 0 to 15 of them, so the empty word is tried too.
  if (rng() % 5 == 0) {
    for (unsigned n = rng() % 16; n > 0; --n) word += RafsiByte(rng);
    return word;
  }
  const unsigned parts = 1 + rng() % 6;
  for (unsigned p = 0; p < parts; ++p) {
    // Entries and rafsi slots both count from 1, hence the 1 + on each draw. A blank slot trims to
    // nothing, so a word may hold fewer rafsi than parts.
    const GismuEntry& e = d.Entry(1 + static_cast<int>(rng() % d.Entries.size()));
    word += std::string(TrimRight(e.Rafsi[1 + rng() % 5]).view());
    // One draw settles the joint: 0 gives y, 1 gives r or n, and 2 to 5 join the rafsi bare. The
    // last part takes no hyphen.
    const unsigned hyphen = rng() % 6;
    if (p + 1 < parts && hyphen == 0) word += 'y';
    if (p + 1 < parts && hyphen == 1) word += rng() % 2 == 0 ? 'r' : 'n';
  }
  if (rng() % 10 == 0)
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; });
  if (rng() % 10 == 0) word += ' ';
  return word;
}

// What one turn leaves behind, for either chain. RunSplits fills it by position, so the order of
// the fields must match the initializer there.
struct SplitOutcome {
  Text80 word;
  Text80 pattern;
  TanruRecord tanru;
  CandidateList list;
  std::int16_t typedScore = 0;
  std::int16_t count = 0;
  bool flag = false;
  Text80 text;

  [[nodiscard]] bool Same(const SplitOutcome& o) const {
    return word == o.word && pattern == o.pattern && SameRecords(tanru, o.tanru) && SameLists(list, o.list) &&
           typedScore == o.typedScore && count == o.count && flag == o.flag && text == o.text;
  }

  [[nodiscard]] std::string Describe() const {
    return "word '" + Show(word) + "' pattern '" + Show(pattern) + "' typed score " +
           std::to_string(typedScore) + " count " + std::to_string(count) + " error " +
           (flag ? "yes" : "no") + " '" + Show(text) + "'\n" + test::Describe(tanru) + test::Describe(list);
  }
};

// The chain of the translate mode with the reference forming step.
void ReferenceTranslate(const MadeDictionary& m, SplitOutcome& o) {
  // Zero stands for "not formed": forming sets the score only when it builds the typed word, and
  // the check after it relies on that.
  o.typedScore = 0;
  o.word = TrimRight(o.word);
  if (!o.flag) reference::ClassifyLetters(o.word, o.pattern, o.flag, o.text);
  if (!o.flag) {
    // The cutting step takes a TurnError, so flag and text are copied in and then back for the
    // steps below.
    TurnError error{o.flag, o.text};
    SplitIntoRafsi(o.word, o.pattern, o.tanru, MaxRafsiInTypedLujvo, error);
    o.flag = error.ErrorFlag;
    o.text = error.ErrorText;
  }
  if (!o.flag) reference::FormAllLujvo(Clusters(), o.tanru, o.list, o.word, o.typedScore, o.count);
  // A word can be cut into rafsi and still not be rebuilt: bautavla gives bau + tavla, which form
  // baurtavla, so its score stays 0.
  if (!o.flag && o.typedScore == 0) {
    o.flag = true;
    o.text = "Invalid form for lujvo";
  }
  if (!o.flag) reference::FillFromRafsi(o.tanru, m.dictionary, m.index, o.flag, o.text);
}

void RunSplits(std::uint32_t seed, int words, bool shipped) {
  std::mt19937 rng(seed);
  Mismatches mismatches;
  int accepted = 0;
  // The mismatch limit is tested only between batches, so a batch under way is finished first.
  for (int done = 0; done < words && mismatches.count < 3;) {
    // m may refer to made, so made has to live as long as the batch that uses it.
    const MadeDictionary made = shipped ? MadeDictionary{}
                                        : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40),
                                                         6 + static_cast<int>(rng() % 30), rng() % 2 == 0);
    const MadeDictionary& m = shipped ? Shipped() : made;
    const Lexicon lexicon = m.AsLexicon();
    // A dictionary serves at most 500 words, so 50000 words go through 100 batches.
    for (int k = 0; k < 500 && done < words; ++k, ++done) {
      SplitOutcome slow;
      ClearTanru(slow.tanru, slow.list, MaxTanruComponents);
      slow.word = MakeWord(rng, m.dictionary);
      // The engine's records are copied from slow before ReferenceTranslate changes it in place,
      // so both chains start alike, with the word still untrimmed.
      WorkingRecords work;
      work.Tanru = slow.tanru;
      work.Candidates = slow.list;
      work.TypedWord = slow.word;
      TurnError error;
      TranslateLujvo(lexicon, work, error);
      SplitOutcome fast{work.TypedWord,      work.LetterPattern,    work.Tanru,      work.Candidates,
                        work.TypedWordScore, work.LujvoFormedCount, error.ErrorFlag, error.ErrorText};
      ReferenceTranslate(m, slow);
      if (!slow.flag) ++accepted;
      mismatches.Note(fast.Same(slow),
                      [&] { return "fast\n" + fast.Describe() + "reference\n" + slow.Describe(); });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  // Two chains that reject nearly everything would agree too easily, so of 50000 words more than
  // 1000 must pass every step.
  EXPECT_GT(accepted, words / 50) << "too few words are accepted to tell anything";
}

TEST(SplitDifferential, ShippedDictionary) { RunSplits(11, 50000, true); }
TEST(SplitDifferential, MadeDictionaries) { RunSplits(12, 50000, false); }

}  // namespace
}  // namespace kv
