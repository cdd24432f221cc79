// Engine::Split against the translate mode's chain as the rules state it
// (TranslateLujvo: every lujvo of the rafsi formed into the list, the typed
// word looked for among them), on made-up words of the dictionaries' rafsi
// with hyphens here and there, capitals, and random letters.  A word of two
// rafsi or more that the chain splits is split the same: word, score,
// rafsi, forms, hyphens, terms and tanru; one rafsi alone is a gismu, split
// the same, or refused as the rafsi it is.  A word the chain refuses keeps
// its message, unless the word analysis reads it as a lujvo after all (a
// hyphen not needed, more than six rafsi), or the message would not say
// what a digit or a character beyond ASCII is.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/text_utils.h"
#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/formed_lujvo.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "platform/text_file.h"
#include "words/words.h"

namespace kv {
namespace {

std::string Show(const words::SplitWord& s) {
  std::string out = s.lujvo.word + " " + std::to_string(s.lujvo.score) + " =";
  for (const words::Part& p : s.lujvo.parts) {
    out += " " + p.rafsi + "/" + std::to_string(p.form.code) + std::string(p.form.name) + "/" + p.hyphen;
  }
  const words::ScoreTerms& t = s.lujvo.terms;
  for (const words::Term& term : {t.length, t.apostrophes, t.hyphens, t.rafsiForms, t.vowels}) {
    out += " " + std::to_string(term.count) + ":" + std::to_string(term.points);
  }
  for (const words::Entry& e : s.tanru) out += " " + e.keyword + "/" + e.gismu;
  return out;
}

// The chain as the translate mode runs it, the result told as Show tells it.
std::string Reference(const Lexicon& lexicon, std::string_view word, bool& split, int& parts) {
  WorkingRecords w;
  ClearTanru(w.Tanru, w.Candidates, MaxTanruComponents);
  std::string lower(TrimBlanks(word));
  for (char& c : lower) c = ToLower(c);
  w.TypedWord = lower;
  TurnError error;
  TranslateLujvo(lexicon, w, error);
  split = !error.ErrorFlag;
  parts = w.Tanru.Count;
  if (error.ErrorFlag) return error.ErrorText.str();
  std::string out = w.Candidates.Words[1].str() + " " + std::to_string(w.TypedWordScore) + " =";
  for (int i = 1; i <= w.Tanru.Count; ++i) {
    const FormedRafsi p = FormedPart(w.Tanru, w.Candidates.Makeups[1], i);
    out += " " + p.Rafsi.str() + "/" + std::to_string(p.Form) + std::string(FormInfo(p.Form).Name) + "/" +
           p.Hyphen.str();
  }
  const ScoreTerms t = FormedTerms(w.Tanru, w.Candidates, 1);
  out += " " + std::to_string(t.Length) + ":" + std::to_string(t.LengthPoints());
  out += " " + std::to_string(t.Apostrophes) + ":" + std::to_string(t.ApostrophePoints());
  out += " " + std::to_string(t.Hyphens) + ":" + std::to_string(t.HyphenPoints());
  out += " " + std::to_string(t.FormWeights) + ":" + std::to_string(t.FormWeightPoints());
  out += " " + std::to_string(t.Vowels) + ":" + std::to_string(t.VowelPoints());
  for (int i = 1; i <= w.Tanru.Count; ++i) {
    std::string gismu = w.Tanru.Components[i].Gismu.str();
    for (char& c : gismu) c = ToLower(c);
    out += " " + w.Tanru.Components[i].Keyword.str() + "/" + gismu;
  }
  return out;
}

// A lujvo the rules form from random entries, some in capitals.
std::string FormedWord(std::mt19937& rng, const Lexicon& lexicon) {
  TanruRecord tanru;
  CandidateList list;
  ClearTanru(tanru, list, MaxTanruComponents);
  tanru.Count = static_cast<std::int16_t>(2 + rng() % 5);
  const Dictionary& d = lexicon.dictionary;
  for (int i = 1; i <= tanru.Count; ++i) {
    const GismuEntry& e = d.Entry(1 + static_cast<int>(rng() % d.Entries.size()));
    tanru.Components[i].Rafsi = e.Rafsi;
    tanru.Components[i].Form = e.Form;
  }
  std::int16_t typedScore = 0;
  std::int16_t formed = 0;
  FormAllLujvo(lexicon.clusters, tanru, list, Text80(), typedScore, formed);
  if (list.Count == 0) return "gerzda";
  std::string word = list.Words[1 + rng() % static_cast<unsigned>(list.Count)].str();
  if (rng() % 10 == 0) {
    for (char& c : word) c = ToUpper(c);
  }
  return word;
}

std::string MadeWord(std::mt19937& rng, const Dictionary& d) {
  std::string word;
  if (rng() % 8 == 0) {
    static constexpr std::string_view Letters = "abcdefgijklmnoprstuvxyz'";
    for (unsigned n = 3 + rng() % 12; n > 0; --n) word += Letters[rng() % Letters.size()];
    return word;
  }
  const unsigned parts = 1 + rng() % 7;
  for (unsigned p = 0; p < parts; ++p) {
    const GismuEntry& e = d.Entry(1 + static_cast<int>(rng() % d.Entries.size()));
    std::size_t slot = 1 + rng() % 5;
    while (!SlotHoldsRafsi(e.Rafsi[slot])) slot = 1 + rng() % 5;
    word += std::string(TrimRight(e.Rafsi[slot]).view());
    const unsigned hyphen = rng() % 6;
    if (p + 1 < parts && hyphen == 0) word += 'y';
    if (p + 1 < parts && hyphen == 1) word += rng() % 2 == 0 ? 'r' : 'n';
  }
  if (rng() % 10 == 0) {
    for (char& c : word) c = ToUpper(c);
  }
  if (rng() % 20 == 0) word += rng() % 2 == 0 ? "7" : "\xC3\xA9";
  return word;
}

void Compare(const char* dictionaryPath, std::uint32_t seed, int words) {
  Lexicon lexicon;
  DiskTextFile file;
  ASSERT_FALSE(StartEngine(lexicon, file, dictionaryPath));
  words::Result<words::Engine> opened = words::Engine::Open(dictionaryPath);
  ASSERT_TRUE(opened.Ok());
  words::Engine& engine = opened.Value();
  std::mt19937 rng(seed);
  int failures = 0;
  int splitBoth = 0;
  int acceptedAfterAll = 0;
  words::SplitWord got;
  for (int k = 0; k < words && failures < 5; ++k) {
    const std::string word = rng() % 2 == 0 ? FormedWord(rng, lexicon) : MadeWord(rng, lexicon.dictionary);
    bool split = false;
    int parts = 0;
    const std::string expected = Reference(lexicon, word, split, parts);
    const std::optional<words::Error> error = engine.Split(word, got, {.compareBest = false});
    std::string why;
    if (split && parts == 1) {
      if (!error && (got.kind != words::Kind::Gismu || Show(got) != expected)) {
        why = "one rafsi split as " + Show(got);
      } else if (error && error->message.find("a rafsi of") == std::string::npos) {
        why = "one rafsi refused with " + error->message;
      }
    } else if (split) {
      ++splitBoth;
      if (error) {
        why = "refused: " + error->message;
      } else if (Show(got) != expected) {
        why = "split as " + Show(got);
      }
    } else if (!error) {
      ++acceptedAfterAll;
      if (got.canonical && got.lujvo.parts.size() <= 6 && got.kind == words::Kind::Lujvo) {
        why = "accepted a canonical lujvo the chain refuses: " + Show(got);
      }
    } else if (error->message != expected && word.find_first_of("7\xC3") == std::string::npos &&
               // A dictionary without the cmavo says whose rafsi it lacks.
               !error->message.starts_with(expected + ": it is the rafsi of the cmavo ")) {
      why = "message " + error->message;
    }
    if (!why.empty() && ++failures <= 5) ADD_FAILURE() << word << ": expected " << expected << "\n" << why;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(splitBoth, words / 20) << "too few words split to tell anything";
  EXPECT_GT(acceptedAfterAll, 10) << "too few words with a hyphen not needed";
}

TEST(WordsSplitDifferential, ShippedDictionary) { Compare(KV_DATA_DIR "/RAFDATA.ENG", 41, 50000); }
TEST(WordsSplitDifferential, GismuDictionary) { Compare(KV_DATA_DIR "/gismu/RAFDATA.ENG", 42, 50000); }

}  // namespace
}  // namespace kv
