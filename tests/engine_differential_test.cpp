// The engine's fast paths against the procedures as the rules state them,
// kept here as the reference: the cluster tests searched for in the texts,
// every choice of the odometer stepped through one by one, the quicksort on
// the texts themselves, the loader's columns taken with the text utilities.
// Generated cases (fixed seeds) on the real dictionary and on made-up ones
// with repeated rafsi, odd bytes and odd form codes; outputs compared whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/gismu_index.h"
#include "lexicon/rafsi_index.h"
#include "morphology/chosen_rafsi.h"
#include "morphology/cluster_rules.h"
#include "morphology/decomposition.h"
#include "morphology/engine.h"
#include "morphology/formation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/translation.h"
#include "platform/text_file.h"
#include "support/engine_records.h"
#include "support/fakes.h"
#include "support/memory_console.h"
#include "support/memory_text_file.h"
#include "support/shipped_lexicon.h"

namespace kv {
namespace {

// ---------------------------------------------------------------------------
// The reference procedures.

namespace reference {

// A slot counts as holding a rafsi when its text compares greater than this, which an empty slot
// or one of blanks does not.
constexpr std::string_view FiveBlanks = "     ";

// The full stops around the probe make it match a whole item: in a text ".bl.br." the cluster "bl"
// is found, but "b" is not. The text must therefore have a full stop on both sides of each item,
// the first and the last included.
bool Holds(const ClusterText& text, std::string_view cluster) {
  Text255 probe = ".";
  probe.Append(cluster);
  probe.Append('.');
  return text.view().find(probe.view()) != std::string_view::npos;
}

// Pairs and triples go through the same texts. The stops in the probe keep a pair from matching
// inside a triple.
bool ClusterForbidden(const ClusterTables& t, std::string_view cluster) {
  for (const ClusterText& text : t.ImpermissibleClusters) {
    if (Holds(text, cluster)) return true;
  }
  return false;
}

bool IsPermissibleInitial(const ClusterTables& t, std::string_view pair) {
  return Holds(t.PermissibleInitials, pair);
}

// Tells whether the chosen slots may make a word: no chosen slot is empty, the five-letter forms 7
// and 8 stand at the end alone, and forms 1, 5 and 6, which end in a consonant, do not stand at
// the end.
bool Valid(const TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    if (!(ChosenRafsi(c) > FiveBlanks)) return false;
    const std::uint8_t f = ChosenForm(c);
    if (i < tanru.Count && (f == 7 || f == 8)) return false;
    if (i == tanru.Count && (f == 1 || f == 5 || f == 6)) return false;
  }
  return true;
}

// Steps the chosen slots like an odometer whose first wheel turns fastest, and stops at the next
// valid choice. With two components the order is (1,1), (2,1) up to (5,1), then (1,2) and so on to
// (5,5), 25 choices in all. A 0 in the first component's slot means that nothing was tried yet.
// Count must be at least 1, as FormAllLujvo makes sure, or the carry loop would not meet its last
// wheel.
void NextRafsiChoice(TanruRecord& tanru, bool& exhausted) {
  if (tanru.Components[1].ChosenSlot == 0) {
    for (int i = 1; i <= tanru.Count; ++i) tanru.Components[i].ChosenSlot = 1;
  } else {
    // Skips the test on entry: the choice in the record was given out by the last call and would
    // otherwise be given out again for ever.
    goto advance;
  }
  for (;;) {
    if (Valid(tanru)) return;
  advance:
    for (int i = 1;; ++i) {
      TanruComponent& c = tanru.Components[i];
      if (c.ChosenSlot < 5) {
        ++c.ChosenSlot;
        break;
      }
      if (i == tanru.Count) {
        // The wheels before the last were already set back to 1, so two components end at (1,5).
        // The comparison covers these slots too, so the fast path has to leave the same ones.
        exhausted = true;
        return;
      }
      c.ChosenSlot = 1;
    }
  }
}

// Takes the last letter of a three-letter rafsi with the first one and the first two letters of
// the next: "bad" before "gla" is tested as "dg" and as "dgl". ChooseHyphens asks this for form 1,
// where the third letter is the final consonant.
bool NeedsJunctionHyphen(const ClusterTables& t, const TanruRecord& tanru, int i) {
  const Text5 a = ChosenRafsi(tanru.Components[i]);
  const Text5 b = ChosenRafsi(tanru.Components[i + 1]);
  const char pair[2] = {a.At1(3), b.At1(1)};
  const char triple[3] = {a.At1(3), b.At1(1), b.At1(2)};
  return reference::ClusterForbidden(t, std::string_view(pair, 2)) ||
         reference::ClusterForbidden(t, std::string_view(triple, 3));
}

// Walks from the front while each component is form 1 and each junction could begin a word. The
// answer is yes if the walk meets a later y, or reaches a last component of form 7 whose inner
// consonants could begin a word too. Then the first two letters could be taken for a word of their
// own. The hyphens of the later components must be chosen before this is called.
bool NeedsInitialCvcHyphen(const ClusterTables& t, const TanruRecord& tanru) {
  bool chain = true;
  bool result = false;
  for (int i = 1; i <= tanru.Count - 1 && chain && !result; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const char pair[2] = {ChosenRafsi(c).At1(3), ChosenRafsi(tanru.Components[i + 1]).At1(1)};
    if (ChosenForm(c) != 1) {
      // The first component's own hyphen is left out of the question, since it is the one that the
      // answer sets.
      chain = false;
    } else if (i > 1 && c.Hyphen == "y") {
      result = true;
    } else if (!reference::IsPermissibleInitial(t, std::string_view(pair, 2))) {
      chain = false;
    }
  }
  const TanruComponent& last = tanru.Components[tanru.Count];
  // The loop stops before the last component, whose own pair is letters 3 and 4 of CVCCV. With
  // another form at the end the answer stays no.
  if (chain && !result && ChosenForm(last) == 7) {
    const char pair[2] = {ChosenRafsi(last).At1(3), ChosenRafsi(last).At1(4)};
    result = reference::IsPermissibleInitial(t, std::string_view(pair, 2));
  }
  return result;
}

// Chooses the hyphen after each component but the last, whose field is left as it was. The forms
// decide: 1 takes y where the junction needs it, 3 and 4 take r or n in first place, 5 and 6 take
// y each time, and the others take none.
void ChooseHyphens(const ClusterTables& t, TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    TanruComponent& c = tanru.Components[i];
    // The record still carries the hyphens of the choice before this one.
    c.Hyphen.Clear();
    const std::uint8_t f = ChosenForm(c);
    if (f == 1) {
      if (reference::NeedsJunctionHyphen(t, tanru, i)) c.Hyphen = "y";
    } else if (f == 3 || f == 4) {
      // Two components need no letter here if the second is CCV. So CVV with CCV stays bare, while
      // CVV with CVV, or any three components, get one.
      if (i == 1 && (tanru.Count > 2 || ChosenForm(tanru.Components[2]) != 2)) {
        // An n stands in before an r, so that the letter is not doubled.
        c.Hyphen = ChosenRafsi(tanru.Components[2]).At1(1) == 'r' ? "n" : "r";
      }
    } else if (f == 5 || f == 6) {
      c.Hyphen = "y";
    }
  }
  // Comes after the loop because the test reads the y hyphens that the loop has just placed.
  if (ChosenForm(tanru.Components[1]) == 1 && reference::NeedsInitialCvcHyphen(t, tanru))
    tanru.Components[1].Hyphen = "y";
}

// Needs the hyphens of the current choice. The last component's hyphen is not written, whatever
// its field holds.
void AssembleLujvo(TanruRecord& tanru) {
  tanru.Lujvo.Clear();
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    tanru.Lujvo.Append(ChosenRafsi(tanru.Components[i]));
    tanru.Lujvo.Append(tanru.Components[i].Hyphen);
  }
  tanru.Lujvo.Append(ChosenRafsi(tanru.Components[tanru.Count]));
}

// Rates the word that AssembleLujvo has just put together, higher being better. Length weighs
// most: a word of 8 letters with one hyphen and no form 4 gets 1000 * 24 + 100 * 4 = 24400, to
// which the weights and vowels of its forms are added.
void ScoreLujvo(TanruRecord& tanru) {
  int a = 0, h = 0, r = 0, v = 0;
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const std::uint8_t f = ChosenForm(c);
    if (f == 4) ++a;
    // Counts the last component's field as well, which ChooseHyphens does not clear. MakeFormCase
    // therefore makes some records with a hyphen in every field.
    if (!c.Hyphen.empty()) ++h;
    // A code of 0 or 9, which made-up entries can carry, has no row to read here and adds nothing.
    if (f >= 1 && f <= 8) {
      r += RafsiForms[f].Weight;
      v += RafsiForms[f].Vowels;
    }
  }
  const int l = static_cast<int>(tanru.Lujvo.size());
  tanru.Score = static_cast<std::int16_t>(500 * a + 1000 * (32 - l) + 100 * (5 - h) + 10 * r + v);
}

// Keeps the 32 best words in falling order of score. A new word goes behind those of equal score,
// so the one formed first stays ahead: 800 put into 900, 800, 700 lands in third place.
void InsertCandidate(CandidateList& list, const TanruRecord& tanru) {
  std::size_t p = 1;
  while (p <= 32 && list.Scores[p] >= tanru.Score) ++p;
  if (p > 32) return;
  // A full list keeps its count, and the word in place 32 drops out as the others move down.
  if (list.Count < 32) ++list.Count;
  // Runs from the end upwards, so that no word is written over before it is copied.
  for (auto j = static_cast<std::size_t>(list.Count); j > p; --j) {
    list.Scores[j] = list.Scores[j - 1];
    list.Words[j] = list.Words[j - 1];
  }
  list.Scores[p] = tanru.Score;
  list.Words[p] = tanru.Lujvo;
  // FormAllLujvo compares against this before it inserts, so it must follow each change of place
  // 32.
  list.Cutoff = list.Scores[32];
}

// Forms a word for each valid choice, counts them all and keeps the best. The steps depend on one
// another in this order: the hyphens on the chosen slots, the word on the hyphens, the score on
// both. The typed word's score is written on a match alone, so without one the caller's value
// stays. Six components give at most 5^6 = 15625 words, which the 16-bit count can hold.
void FormAllLujvo(const ClusterTables& t, TanruRecord& tanru, CandidateList& list, const Text80& typed,
                  std::int16_t& typedScore, std::int16_t& count) {
  // Sets the odometer back, so that NextRafsiChoice begins with the first slots whatever an
  // earlier run left.
  tanru.Components[1].ChosenSlot = 0;
  bool exhausted = false;
  count = 0;
  if (tanru.Count < 1) return;
  const Text80 typedUpper = ToUpper(typed);
  for (;;) {
    reference::NextRafsiChoice(tanru, exhausted);
    if (exhausted) return;
    reference::ChooseHyphens(t, tanru);
    reference::AssembleLujvo(tanru);
    reference::ScoreLujvo(tanru);
    ++count;
    // Letter case is ignored. If several choices spell the typed word, the score of the last of
    // them stands.
    if (typedUpper == ToUpper(tanru.Lujvo)) typedScore = tanru.Score;
    if (tanru.Score > list.Cutoff) reference::InsertCandidate(list, tanru);
  }
}

// Quicksort over the places l to r, counted from 1. It does not keep equal rafsi in their order:
// both scans stop at a text equal to the pivot and the two are swapped. The steps themselves thus
// fix where repeated rafsi end up, and the fast build has to come out the same.
void SortRange(std::vector<RafsiIndexItem>& items, int l, int r) {
  int i = l;
  int j = r;
  // A copy, because the swaps below can move the item it came from. For places 1 to 4 it is the
  // second item.
  const Text5 pivot = items[static_cast<std::size_t>((l + r) / 2 - 1)].Rafsi;
  do {
    while (items[static_cast<std::size_t>(i - 1)].Rafsi < pivot) ++i;
    while (pivot < items[static_cast<std::size_t>(j - 1)].Rafsi) --j;
    if (i <= j) {
      std::swap(items[static_cast<std::size_t>(i - 1)], items[static_cast<std::size_t>(j - 1)]);
      ++i;
      --j;
    }
  } while (i <= j);
  // The bounds have crossed by now. A side of one item or none is not sorted further, which ends
  // the recursion.
  if (l < j) reference::SortRange(items, l, j);
  if (i < r) reference::SortRange(items, i, r);
}

// Collects the rafsi entry by entry and slot by slot, then sorts them. Repeated rafsi all stay in.
// Both the order of collecting and the sort decide where equal ones lie.
void BuildRafsiIndex(const Dictionary& d, RafsiIndex& index, std::int16_t capacity, bool& flag,
                     Text80& text) {
  index.Items.clear();
  for (int i = 1; i <= d.Count(); ++i) {
    for (std::size_t k = 1; k <= 5; ++k) {
      // The slot texts may end in blanks, as EntryOfLine cuts them by column, so they are trimmed
      // below before they become keys.
      if (!(d.Entry(i).Rafsi[k] > FiveBlanks)) continue;
      if (index.Count() < capacity) {
        index.Items.push_back(
            RafsiIndexItem{Text5(TrimRight(d.Entry(i).Rafsi[k])), static_cast<std::int16_t>(i)});
      } else {
        // Goes on after the table is full instead of leaving. The items that fitted are still
        // sorted and can be compared.
        flag = true;
        text = "Too many rafsi for table - contact programmer.";
      }
    }
  }
  // With no items the middle of the range would lie before the first one.
  if (index.Count() > 0) reference::SortRange(index.Items, 1, index.Count());
}

// Gives each letter a class: C, V, Y, h for the apostrophe, or R for an n or r that serves as a
// hyphen. For "ro'inre'o" the pattern is CVhVRCVhV: the n follows h and V and stands before a
// consonant, while the r after it follows R and is a plain C.
void ClassifyLetters(const Text80& word, Text80& pattern, bool& flag, Text80& text) {
  constexpr std::string_view Vowels = "aeiouAEIOU";
  const auto vowel = [&](char c) { return Vowels.find(c) != std::string_view::npos; };
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  pattern.Clear();
  const std::size_t n = word.size();
  for (std::size_t i = 1; i <= n; ++i) {
    const char c = upper(word.At1(i));
    char cls = 'C';
    if (c == 'Y') {
      cls = 'Y';
    } else if (c == '\'') {
      cls = 'h';
    } else if (vowel(c)) {
      // The classes already appended are read back, so the pattern must grow in step with the
      // word. Position 4 is the earliest with a consonant and two vowels before it, and the last
      // letter cannot be a hyphen.
      cls = 'V';
    } else if ((c == 'N' || c == 'R') && i >= 4 && i != n && !vowel(word.At1(i + 1)) &&
               (pattern.At1(i - 2) == 'h' || pattern.At1(i - 2) == 'V') && pattern.At1(i - 1) == 'V') {
      cls = 'R';
    }
    pattern.Append(cls);
  }
  // An empty word passes without an error and leaves an empty pattern.
  if (n > 0 && pattern.At1(n) == 'C') {
    flag = true;
    text = "Bad lujvo.  Can't end with a consonant.";
  }
}

// The halving search as stated: the last entry probed first, tables of one
// and two entries on their own, the texts compared byte by byte.
std::int16_t FindRafsi(const RafsiIndex& index, std::string_view key) {
  // Places count from 1, so that 0 can mean not found. Where a rafsi is repeated, the order of the
  // probes decides which of its places comes back.
  const auto at = [&](int i) { return index.Items[static_cast<std::size_t>(i - 1)].Rafsi.view(); };
  const int count = index.Count();
  // Also settles the empty index, before anything is read from it.
  if (count <= 0 || CompareTexts(key, at(count)) > 0) return 0;
  // With one item, high would not become low + 1, and a key that is missing would keep the loop
  // running.
  if (count == 1) return at(1) == key ? 1 : 0;
  // With two items the loop would probe the second and give up, as high is low + 1 from the start,
  // without a look at the first.
  if (count == 2) return at(2) == key ? 2 : (at(1) == key ? 1 : 0);
  int low = 1;
  int high = count;
  // In a table of five, a key equal to the first item is met by the probes 5, 3, 2 and 1.
  int probe = count;
  for (;;) {
    if (at(probe) == key) return static_cast<std::int16_t>(probe);
    // Tested after the probe and before the bounds move, so the middle of the last narrow range,
    // which rounds down to low, has been looked at.
    if (high == low + 1) return 0;
    if (CompareTexts(at(probe), key) > 0) {
      high = probe;
    } else {
      low = probe;
    }
    probe = (low + high) / 2;
  }
}

// Looks up each component's first rafsi and copies the names from its entry. A miss raises the
// flag, but the components after it are still filled.
void FillFromRafsi(TanruRecord& tanru, const Dictionary& d, const RafsiIndex& index, bool& flag,
                   Text80& text) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t p = reference::FindRafsi(index, c.Rafsi[1]);
    if (p == 0) {
      flag = true;
      // The first message stays, so with two unknown rafsi the error names the one further left.
      if (text.empty()) text = "Cannot find \"" + std::string(c.Rafsi[1].view()) + "\" in the dictionary";
      continue;
    }
    const GismuEntry& e = d.Entry(index.Item(p).EntryNo);
    c.Gismu = e.Gismu;
    c.Keyword = e.Keyword;
  }
}

// A blank, a letter or a column past the end of the line's digits counts as code 0, the same as no
// form.
std::uint8_t Code(char c) { return c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0; }

// Cuts a line by its fixed columns, counted from 1 and given as start and length. Each slot is
// followed at once by its code: the first rafsi is in columns 7 to 9 and its code in 10. The third
// slot is trimmed because it is four wide and may hold three letters; the others keep their
// blanks.
GismuEntry EntryOfLine(const Text80& line) {
  GismuEntry e;
  e.Keyword = TrimRight(ToUpper(line.Slice1(31, 20)));
  e.Gismu = TrimRight(ToUpper(line.Slice1(1, 5)));
  e.Rafsi[1] = line.Slice1(7, 3);
  e.Rafsi[2] = line.Slice1(11, 3);
  e.Rafsi[3] = TrimRight(line.Slice1(15, 4));
  e.Rafsi[4] = line.Slice1(20, 4);
  e.Rafsi[5] = line.Slice1(25, 5);
  const std::size_t columns[5] = {10, 14, 19, 24, 30};
  for (std::size_t k = 1; k <= 5; ++k) e.Form[k] = Code(line.At1(columns[k - 1]));
  return e;
}

}  // namespace reference

// ---------------------------------------------------------------------------
// Whole records as text, so that a difference shows where it lies.

std::string Show(std::string_view text) {
  // Writes a byte that does not print as \x and its value in decimal, so byte 128 is shown as
  // \x128.
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      out += c;
    } else {
      out += "\\x" + std::to_string(u);
    }
  }
  return out;
}

// Shows all six components, beyond Count as well, since SameRecords compares them all and a
// difference may lie in the unused ones.
std::string Describe(const TanruRecord& t) {
  std::ostringstream out;
  out << "count " << t.Count << " lujvo '" << Show(t.Lujvo) << "' score " << t.Score << '\n';
  for (std::size_t i = 1; i <= 6; ++i) {
    const TanruComponent& c = t.Components[i];
    out << i << ": '" << Show(c.Keyword) << "' '" << Show(c.Gismu) << "'";
    // The braces turn the code into a number; as an 8-bit value it would be printed as a
    // character.
    for (std::size_t k = 1; k <= 5; ++k) out << " '" << Show(c.Rafsi[k]) << "'/" << int{c.Form[k]};
    out << " chosen " << int{c.ChosenSlot} << " hyphen '" << Show(c.Hyphen) << "'\n";
  }
  return out.str();
}

// Shows all 32 places whatever Count says, to match what SameLists compares.
std::string Describe(const CandidateList& list) {
  std::ostringstream out;
  out << "count " << list.Count << " cutoff " << list.Cutoff << '\n';
  for (std::size_t i = 1; i <= 32; ++i) out << "  " << list.Scores[i] << " '" << Show(list.Words[i]) << "'\n";
  return out.str();
}

// Also serves as the comparison itself in RafsiIndexDifferential, so it has to show each item's
// text and entry number.
std::string Describe(const RafsiIndex& index) {
  std::ostringstream out;
  for (const RafsiIndexItem& item : index.Items)
    out << '\'' << Show(item.Rafsi) << "' " << item.EntryNo << '\n';
  return out.str();
}

// The loader test compares entries by this text, so a field left out here would go unchecked
// there.
std::string Describe(const GismuEntry& e) {
  std::ostringstream out;
  out << '\'' << Show(e.Keyword) << "' '" << Show(e.Gismu) << "'";
  for (std::size_t k = 1; k <= 5; ++k) out << " '" << Show(e.Rafsi[k]) << "'/" << int{e.Form[k]};
  return out.str();
}

// ---------------------------------------------------------------------------
// Generated inputs.

// Bytes a rafsi is made of: mostly the letters of lojban, sometimes a
// capital, a blank, an apostrophe, a full stop, NUL or a byte above 127.
char RafsiByte(std::mt19937& rng) {
  static constexpr std::string_view Common = "bcdfgjklmnprstvxzaeiouy'";
  // An array and not a view made from the literal, which would end at the NUL in the middle. The
  // sizeof less one leaves out the closing NUL.
  static constexpr char Odd[] = "BNRAY .\t\x01\x80\xff\0Z";
  if (rng() % 12 != 0) return Common[rng() % Common.size()];
  return Odd[rng() % (sizeof Odd - 1)];
}

// A rafsi of a given shape (C, V, h, y), usually in lower case.
std::string OfShape(std::mt19937& rng, std::string_view shape) {
  static constexpr std::string_view Consonants = "bcdfgjklmnprstvxz";
  static constexpr std::string_view Vowels = "aeiou";
  std::string out;
  for (const char s : shape) {
    if (s == 'C') out += Consonants[rng() % Consonants.size()];
    if (s == 'V') out += Vowels[rng() % Vowels.size()];
    if (s == 'h') out += '\'';
  }
  return out;
}

// Indexed by form code. Code 0 has no shape, and the numbers tested in the reference procedures
// above mean these shapes.
constexpr std::string_view Shapes[9] = {"", "CVC", "CCV", "CVV", "CVhV", "CVCC", "CCVC", "CVCCV", "CCVCV"};

// A dictionary with its sorted index. The index belongs to the entries as they were when it was
// built, so a change to them afterwards would leave it stale.
struct MadeDictionary {
  Dictionary dictionary;
  RafsiIndex index;

  // As start-up builds it: the rafsi table where no rafsi repeats, else the
  // sorted index (the reference always searches the sorted one).
  [[nodiscard]] Lexicon AsLexicon() const {
    Lexicon lexicon;
    lexicon.dictionary = dictionary;
    bool flag = false;
    Text80 text;
    BuildRafsiLookup(dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, flag, text);
    lexicon.clusters = test::Tables();
    return lexicon;
  }
};

// A small dictionary whose rafsi come from a small pool, so that the same
// rafsi stands in several entries (unless unique: then each later slot of a
// text already given is left empty), with some slots of odd bytes, blanks or
// a code that does not fit their text.
MadeDictionary MakeDictionary(std::mt19937& rng, int entries, int pool, bool unique = false) {
  // Each rafsi is kept with the code that fits its shape, so the spoilt codes further down are set
  // on purpose.
  std::vector<std::pair<std::string, std::uint8_t>> rafsi;
  for (int k = 0; k < pool; ++k) {
    const std::uint8_t form = static_cast<std::uint8_t>(1 + rng() % 8);
    rafsi.emplace_back(OfShape(rng, Shapes[form]), form);
  }
  std::vector<std::string> keywords;
  for (int e = 0; e < entries; ++e) keywords.push_back("K" + std::to_string(rng() % 100000));
  std::sort(keywords.begin(), keywords.end(),
            [](const std::string& a, const std::string& b) { return CompareTexts(a, b) < 0; });
  MadeDictionary made;
  for (const std::string& keyword : keywords) {
    GismuEntry entry;
    entry.Keyword = keyword;
    entry.Gismu = OfShape(rng, "CVCCV");
    for (std::size_t k = 1; k <= 5; ++k) {
      // Out of 16 slots about 3 stay empty, 1 gets blanks, 1 gets odd bytes and 11 get a rafsi
      // from the pool.
      const unsigned pick = rng() % 16;
      if (pick < 3) continue;  // empty
      if (pick == 3) {
        entry.Rafsi[k] = std::string(rng() % 6, ' ');
      } else if (pick == 4) {
        std::string odd;
        for (unsigned n = rng() % 6; n > 0; --n) odd += RafsiByte(rng);
        entry.Rafsi[k] = odd;
        entry.Form[k] = static_cast<std::uint8_t>(rng() % 10);
        // Odd slots have a code of their own already and skip the changes below.
        continue;
      } else {
        const auto& [text, form] = rafsi[rng() % rafsi.size()];
        entry.Rafsi[k] = rng() % 20 == 0 ? text + " " : text;
        entry.Form[k] = form;
      }
      // One slot in 25 gets a code from 0 to 9, which may not fit its text or may belong to no
      // shape.
      if (rng() % 25 == 0) entry.Form[k] = static_cast<std::uint8_t>(rng() % 10);
      // Makes a small first letter a capital, and a blank a NUL, since 32 less 32 is 0.
      if (rng() % 30 == 0 && !entry.Rafsi[k].empty())
        entry.Rafsi[k][0] = static_cast<char>(entry.Rafsi[k][0] - 32);
    }
    made.dictionary.Entries.push_back(entry);
  }
  if (unique) {
    std::set<std::string> given;
    for (GismuEntry& entry : made.dictionary.Entries) {
      for (std::size_t k = 1; k <= 5; ++k) {
        std::string_view text = entry.Rafsi[k].view();
        while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
        if (!SlotHoldsRafsi(entry.Rafsi[k])) continue;
        // The set takes its own copy of the text first, because the view points into the slot that
        // is cleared here.
        if (!given.insert(std::string(text)).second) entry.Rafsi[k].Clear();
      }
    }
  }
  bool flag = false;
  Text80 text;
  // Built after the repeats were taken out, so that the index agrees with the entries.
  BuildRafsiIndex(made.dictionary, made.index, RafsiIndexCapacity, flag, text);
  return made;
}

const ClusterTables& Clusters() { return test::Tables(); }

// Loaded once: the shipped dictionary and its index.
const MadeDictionary& Shipped() {
  // Built on first use and then shared by the tests of one run, which read it and do not change
  // it.
  static const MadeDictionary shipped = [] {
    MadeDictionary m;
    m.dictionary = test::ShippedLexicon().lexicon.dictionary;
    bool flag = false;
    Text80 text;
    BuildRafsiIndex(m.dictionary, m.index, RafsiIndexCapacity, flag, text);
    return m;
  }();
  return shipped;
}

// Stops a run after a few differences, each shown in full.
struct Mismatches {
  int count = 0;
  // Takes a callable, so the long texts are put together for the first three differences and not
  // for each of the many cases that agree.
  template <typename Text>
  void Note(bool same, Text show) {
    if (same) return;
    ++count;
    if (count <= 3) ADD_FAILURE() << show();
  }
};

bool SameComponents(const TanruComponent& a, const TanruComponent& b) {
  for (std::size_t k = 1; k <= 5; ++k) {
    if (a.Rafsi[k] != b.Rafsi[k] || a.Form[k] != b.Form[k]) return false;
  }
  return a.Keyword == b.Keyword && a.Gismu == b.Gismu && a.ChosenSlot == b.ChosenSlot && a.Hyphen == b.Hyphen;
}

// Compares components past Count too, so the fast path may not leave other values there than the
// reference does.
bool SameRecords(const TanruRecord& a, const TanruRecord& b) {
  for (std::size_t i = 1; i <= 6; ++i) {
    if (!SameComponents(a.Components[i], b.Components[i])) return false;
  }
  return a.Count == b.Count && a.Lujvo == b.Lujvo && a.Score == b.Score;
}

bool SameLists(const CandidateList& a, const CandidateList& b) {
  for (std::size_t i = 1; i <= 32; ++i) {
    if (a.Scores[i] != b.Scores[i] || a.Words[i] != b.Words[i]) return false;
  }
  return a.Count == b.Count && a.Cutoff == b.Cutoff;
}

// One tanru through both forms of FormAllLujvo, from the same start.
struct FormCase {
  // Holds everything that a run reads or changes, so copying it gives both sides the same start.
  TanruRecord tanru;
  CandidateList list;
  Text80 typed;
  std::int16_t typedScore = 0;
};

void CompareFormation(const FormCase& start, Mismatches& mismatches, int& formed) {
  FormCase fast = start;
  FormCase slow = start;
  // The two counts start apart, so a fast path that fails to write its count is caught even where
  // no word is formed.
  std::int16_t fastCount = -1;
  std::int16_t slowCount = -2;
  FormAllLujvo(Clusters(), fast.tanru, fast.list, fast.typed, fast.typedScore, fastCount);
  reference::FormAllLujvo(Clusters(), slow.tanru, slow.list, slow.typed, slow.typedScore, slowCount);
  // The reference's count is summed, so that RunFormation can tell whether the cases formed words
  // at all.
  formed += slowCount;
  const bool same = SameRecords(fast.tanru, slow.tanru) && SameLists(fast.list, slow.list) &&
                    fast.typedScore == slow.typedScore && fastCount == slowCount;
  mismatches.Note(same, [&] {
    return "from\n" + Describe(start.tanru) + "typed '" + Show(start.typed) + "'\nfast (" +
           std::to_string(fastCount) + ", typed " + std::to_string(fast.typedScore) + ")\n" +
           Describe(fast.tanru) + Describe(fast.list) + "reference (" + std::to_string(slowCount) +
           ", typed " + std::to_string(slow.typedScore) + ")\n" + Describe(slow.tanru) + Describe(slow.list);
  });
}

// A tanru of n keywords of the dictionary, repeats allowed, now and then
// one it does not hold; sometimes the record and list carry what an earlier
// run left, as a record that is not emptied between two runs would.
FormCase MakeFormCase(std::mt19937& rng, const Dictionary& d, int n) {
  FormCase c;
  // Empties the whole record first; FillFromKeywords then has the count and the keywords to go by.
  ClearTanru(c.tanru, c.list, MaxTanruComponents);
  c.tanru.Count = static_cast<std::int16_t>(n);
  for (int i = 1; i <= n; ++i) {
    Text20& keyword = c.tanru.Components[i].Keyword;
    keyword = rng() % 40 == 0 ? Text20("NO SUCH KEYWORD")
                              : d.Entry(1 + static_cast<int>(rng() % d.Entries.size())).Keyword;
  }
  // The error is not looked at: a tanru with an unknown keyword is a case to compare like the
  // others.
  bool flag = false;
  Text80 text;
  FillFromKeywords(c.tanru, d, flag, text);
  if (rng() % 8 == 0) {
    // What an earlier turn left: hyphens everywhere and a filled list.
    for (TanruComponent& comp : c.tanru.Components) comp.Hyphen = "y";
    for (std::size_t i = 1; i <= 32; ++i) {
      // The scores fall strictly, since the step of 97 is larger than the random part of at most
      // 49. Place 32 holds from 25847 to 25896, so the cutoff is high and many words formed later
      // do not get in.
      c.list.Scores[i] =
          static_cast<std::int16_t>(29000 - 97 * static_cast<int>(i) - static_cast<int>(rng() % 50));
      c.list.Words[i] = "earlier";
    }
    c.list.Count = 32;
    c.list.Cutoff = c.list.Scores[32];
  }
  return c;
}

// How many tanru of each size 1 to 6 in a hundred: every size, the long
// ones fewer since the reference steps through all 5^n choices of each.
using SizeShares = std::array<int, 6>;
// Each row must add up to 100. A six-part tanru has 15625 choices and a five-part one 3125, so
// these two take most of the time.
constexpr SizeShares ShippedShares = {8, 25, 25, 20, 14, 8};
constexpr SizeShares MadeShares = {12, 32, 30, 18, 6, 2};

// Takes the shares off the pick until it drops below 0. With ShippedShares a pick of 40 goes to
// 32, 7 and then -18, which gives size 3.
int TanruSize(std::mt19937& rng, const SizeShares& shares) {
  int pick = static_cast<int>(rng() % 100);
  for (int n = 1; n <= 6; ++n) {
    pick -= shares[static_cast<std::size_t>(n - 1)];
    if (pick < 0) return n;
  }
  return 6;
}

// Runs the cases of one seed, with a new made-up dictionary for each 200 of them, or the shipped
// one throughout. The same seed gives the same cases again, so a difference can be reproduced.
void RunFormation(std::uint32_t seed, int cases, bool shipped) {
  std::mt19937 rng(seed);
  Mismatches mismatches;
  int formed = 0;
  std::vector<int> sizes(7);
  for (int done = 0; done < cases && mismatches.count < 3;) {
    // The shipped run leaves this empty and reads the shared dictionary through the reference
    // below, which avoids a copy.
    const MadeDictionary made =
        shipped ? MadeDictionary{}
                : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40), 6 + static_cast<int>(rng() % 30));
    const Dictionary& d = shipped ? Shipped().dictionary : made.dictionary;
    for (int k = 0; k < 200 && done < cases; ++k, ++done) {
      const int n = TanruSize(rng, shipped ? ShippedShares : MadeShares);
      ++sizes[static_cast<std::size_t>(n)];
      FormCase c = MakeFormCase(rng, d, n);
      // The typed word: nothing, a formed lujvo in another case, or a near miss.
      const unsigned typed = rng() % 4;
      if (typed > 0) {
        // Forms the words on a copy, so the case itself starts untouched. A typed word that can
        // really be formed is needed to reach the typed score, which random letters would hardly
        // do.
        FormCase probe = c;
        std::int16_t count = 0;
        std::int16_t score = 0;
        FormAllLujvo(Clusters(), probe.tanru, probe.list, probe.typed, score, count);
        if (probe.list.Count > 0) {
          // Places in the list count from 1, so the pick runs from 1 to Count.
          std::string word(probe.list.Words[1 + rng() % static_cast<unsigned>(probe.list.Count)].view());
          if (typed == 2)
            std::transform(word.begin(), word.end(), word.begin(),
                           [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; });
          // The near miss lacks its last letter, against a comparison that would accept a mere
          // beginning.
          if (typed == 3 && !word.empty()) word.pop_back();
          c.typed = word;
        }
      }
      CompareFormation(c, mismatches, formed);
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  // Guards the test itself: without these checks, a change to the generators could leave sizes or
  // words out and the test would still pass.
  for (int n = 1; n <= 6; ++n) EXPECT_GT(sizes[static_cast<std::size_t>(n)], 0) << "no tanru of " << n;
  EXPECT_GT(formed, cases) << "the cases form too few lujvo to tell anything";
}

// 100,000 tanru in four runs that ctest can spread over the cores.
TEST(FormAllLujvoDifferential, ShippedDictionary) { RunFormation(1, 25000, true); }
// A, B and C differ in their seed, so each has dictionaries and tanru of its own.
TEST(FormAllLujvoDifferential, MadeDictionariesA) { RunFormation(2, 25000, false); }
TEST(FormAllLujvoDifferential, MadeDictionariesB) { RunFormation(3, 25000, false); }
TEST(FormAllLujvoDifferential, MadeDictionariesC) { RunFormation(4, 25000, false); }

// ---------------------------------------------------------------------------
// Words through the whole chain of the translate mode.

// A word made of rafsi of the dictionary with hyphen letters here and there,
// so that many split and some are built back; or letters at random.
std::string MakeWord(std::mt19937& rng, const Dictionary& d) {
  // One word in five is up to 15 random bytes; the others join one to six rafsi.
  std::string word;
  if (rng() % 5 == 0) {
    for (unsigned n = rng() % 16; n > 0; --n) word += RafsiByte(rng);
    return word;
  }
  const unsigned parts = 1 + rng() % 6;
  for (unsigned p = 0; p < parts; ++p) {
    const GismuEntry& e = d.Entry(1 + static_cast<int>(rng() % d.Entries.size()));
    // The slot is drawn blindly, and an empty one adds nothing, so a word can have fewer parts
    // than drawn or be empty.
    word += std::string(TrimRight(e.Rafsi[1 + rng() % 5]).view());
    const unsigned hyphen = rng() % 6;
    // Between two parts a y comes in one case of six and an r or n in another. The rule for
    // hyphens is not consulted, so many words are wrong on purpose.
    if (p + 1 < parts && hyphen == 0) word += 'y';
    if (p + 1 < parts && hyphen == 1) word += rng() % 2 == 0 ? 'r' : 'n';
  }
  if (rng() % 10 == 0)
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; });
  // Both chains should trim this blank, and the trimmed word is part of what is compared.
  if (rng() % 10 == 0) word += ' ';
  return word;
}

// All that a translation leaves behind, on either side. RunSplits fills one by position, so the
// order of the fields has to stay in step with that list.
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
    // The qualified name is needed because this member hides the free functions called Describe.
    return "word '" + Show(word) + "' pattern '" + Show(pattern) + "' typed score " +
           std::to_string(typedScore) + " count " + std::to_string(count) + " error " +
           (flag ? "yes" : "no") + " '" + Show(text) + "'\n" + kv::Describe(tanru) + kv::Describe(list);
  }
};

// The chain of the translate mode with the reference forming step.
void ReferenceTranslate(const MadeDictionary& m, SplitOutcome& o) {
  // Runs the steps in the order trim, classify, split, form, look up. After an error the later
  // steps are skipped and the record stays as the failing step left it.
  o.typedScore = 0;
  o.word = TrimRight(o.word);
  if (!o.flag) reference::ClassifyLetters(o.word, o.pattern, o.flag, o.text);
  // This is the same function that the fast chain is built on, so the test compares what surrounds
  // the split and not the split against a second one.
  if (!o.flag) SplitIntoRafsi(o.word, o.pattern, o.tanru, MaxRafsiInTypedLujvo, o.flag, o.text);
  if (!o.flag) reference::FormAllLujvo(Clusters(), o.tanru, o.list, o.word, o.typedScore, o.count);
  // A score of 0 means that no formed word spelled the typed one, which relies on the reset at the
  // top.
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
  for (int done = 0; done < words && mismatches.count < 3;) {
    // Half of the made-up dictionaries have no repeated rafsi and half may have some, so that both
    // the table and the sorted index are used for lookups.
    const MadeDictionary made = shipped ? MadeDictionary{}
                                        : MakeDictionary(rng, 4 + static_cast<int>(rng() % 40),
                                                         6 + static_cast<int>(rng() % 30), rng() % 2 == 0);
    const MadeDictionary& m = shipped ? Shipped() : made;
    const Lexicon lexicon = m.AsLexicon();
    for (int k = 0; k < 500 && done < words; ++k, ++done) {
      SplitOutcome slow;
      ClearTanru(slow.tanru, slow.list, MaxTanruComponents);
      slow.word = MakeWord(rng, m.dictionary);
      WorkingRecords work;
      // The records are copied before ReferenceTranslate changes them, so both chains start alike.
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
  // With 50000 words more than 1000 must be accepted, or the later steps would hardly be compared.
  EXPECT_GT(accepted, words / 50) << "too few words are accepted to tell anything";
}

TEST(SplitDifferential, ShippedDictionary) { RunSplits(11, 50000, true); }
TEST(SplitDifferential, MadeDictionaries) { RunSplits(12, 50000, false); }

// A key to look up: mostly one of the index's own rafsi, one shortened or
// lengthened by a byte, else up to six odd bytes.
std::string SearchKey(std::mt19937& rng, const RafsiIndex& index) {
  // Picks 0, 1 and 2 give a rafsi as it is, one byte shorter and one byte longer. The fourth, or
  // an empty index, gives up to six odd bytes, which is one more than a rafsi can hold.
  std::string key;
  const unsigned pick = rng() % 4;
  if (pick < 3 && index.Count() > 0) {
    key = std::string(index.Items[rng() % index.Items.size()].Rafsi.view());
    if (pick == 1 && !key.empty()) key.pop_back();
    if (pick == 2) key += RafsiByte(rng);
  } else {
    for (unsigned n = rng() % 7; n > 0; --n) key += RafsiByte(rng);
  }
  return key;
}

// Keys of every length up to six, of the index's own rafsi, their prefixes
// and extensions and odd bytes, against indexes with repeated rafsi; each
// index also with stale bytes left past the end of every rafsi.
TEST(RafsiSearchDifferential, FindsTheSameItemAsTheStatedSearch) {
  std::mt19937 rng(51);
  Mismatches mismatches;
  int found = 0;
  int repeatedFound = 0;
  for (int run = 0; run < 400 && mismatches.count < 3; ++run) {
    // The first run has an empty index, most have up to 60 entries and the last ten up to 1500;
    // the very last takes the shipped index instead.
    const int entries = run == 0 ? 0 : 1 + static_cast<int>(rng() % (run < 390 ? 60 : 1500));
    RafsiIndex index =
        run == 399 ? Shipped().index : MakeDictionary(rng, entries, 1 + static_cast<int>(rng() % 40)).index;
    if (run % 2 == 1) {
      for (RafsiIndexItem& item : index.Items) {
        const std::size_t n = item.Rafsi.size();
        // A search that reads beyond a rafsi's length would compare these bytes and give a
        // different place.
        item.Rafsi.Append("\xff\x80zz\x01");
        item.Rafsi.Truncate(n);
      }
    }
    for (int k = 0; k < 300; ++k) {
      const std::string key = SearchKey(rng, index);
      const std::int16_t fast = FindRafsi(index, key);
      const std::int16_t slow = reference::FindRafsi(index, key);
      if (slow > 0) {
        ++found;
        const std::size_t at = static_cast<std::size_t>(slow - 1);
        // Equal rafsi lie side by side in a sorted index, so a look at the two neighbours shows
        // whether the key is repeated.
        if ((at > 0 && index.Items[at - 1].Rafsi == key) ||
            (at + 1 < index.Items.size() && index.Items[at + 1].Rafsi == key))
          ++repeatedFound;
      }
      mismatches.Note(fast == slow, [&] {
        return "key '" + Show(key) + "' fast " + std::to_string(fast) + " reference " + std::to_string(slow) +
               "\n" + Describe(index);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(found, 20000) << "too few keys are found to tell anything";
  EXPECT_GT(repeatedFound, 5000) << "too few keys stand more than once in their index";
}

// The entry start-up's lookup names (the table where no rafsi repeats)
// against the one the stated search of the sorted index names, for the
// same kinds of keys, on dictionaries with and without repeated rafsi and
// on the shipped one; and whether the table is built at all.
TEST(RafsiLookupDifferential, NamesTheSameEntryAsTheStatedSearch) {
  std::mt19937 rng(52);
  Mismatches mismatches;
  int tables = 0;
  int found = 0;
  for (int run = 0; run < 400 && mismatches.count < 3; ++run) {
    const bool unique = run % 2 == 0;
    const MadeDictionary made =
        run == 399 ? Shipped()
                   : MakeDictionary(rng, run == 0 ? 0 : 1 + static_cast<int>(rng() % (run < 390 ? 60 : 1500)),
                                    1 + static_cast<int>(rng() % 40), unique);
    RafsiIndex lookup;
    bool flag = false;
    Text80 text;
    BuildRafsiLookup(made.dictionary, lookup, RafsiIndexCapacity, flag, text);
    if (!lookup.ByText.Empty()) ++tables;
    bool repeats = false;
    // Neighbours are enough here as well, since the index is sorted.
    for (std::size_t i = 1; i < made.index.Items.size(); ++i) {
      repeats = repeats || made.index.Items[i].Rafsi == made.index.Items[i - 1].Rafsi;
    }
    // The table must be there exactly when there are rafsi and none is repeated. An empty
    // dictionary has no table either.
    mismatches.Note(lookup.ByText.Empty() == (repeats || made.index.Items.empty()), [&] {
      return "table built: " + std::to_string(!lookup.ByText.Empty()) + "\n" + Describe(made.index);
    });
    for (int k = 0; k < 300; ++k) {
      const std::string key = SearchKey(rng, made.index);
      const std::int16_t p = reference::FindRafsi(made.index, key);
      // Turned into an entry number, because the lookup names an entry and not a place in the
      // index.
      const std::int16_t slow = p == 0 ? 0 : made.index.Item(p).EntryNo;
      const std::int16_t fast = EntryOfRafsi(lookup, made.dictionary, key);
      if (slow > 0) ++found;
      mismatches.Note(fast == slow, [&] {
        return "key '" + Show(key) + "' fast " + std::to_string(fast) + " reference " + std::to_string(slow) +
               "\n" + Describe(made.index);
      });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
  // About half of the 400 runs ask for unique rafsi, so fewer than 150 tables would mean that the
  // sorted index answered nearly everything.
  EXPECT_GT(tables, 150) << "too few dictionaries get a table to tell anything";
  EXPECT_GT(found, 20000) << "too few keys are found to tell anything";
}

// ---------------------------------------------------------------------------
// The cluster tests, the index and the loader.

// Every pair of bytes, and every triple over bytes that the texts hold or
// that sit next to them, give the same answer as the search.
TEST(ClusterDifferential, EveryPairAndTripleAnswersAsTheSearch) {
  const ClusterTables& t = Clusters();
  Mismatches mismatches;
  // Goes through all 65536 pairs, bytes above 127 included, which a table indexed by a signed char
  // would get wrong.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char pair[2] = {static_cast<char>(a), static_cast<char>(b)};
      const std::string_view p(pair, 2);
      mismatches.Note(ClusterForbidden(t, p) == reference::ClusterForbidden(t, p),
                      [&] { return "pair " + Show(p); });
      mismatches.Note(IsPermissibleInitial(t, p) == reference::IsPermissibleInitial(t, p),
                      [&] { return "initial " + Show(p); });
    }
  }
  // The NUL is added apart, as the literal would end at it. The 34 bytes make 39304 triples; the
  // full stop is among them because it separates the items of the texts.
  const std::string bytes = std::string("abcdefghijklmnopqrstuvwxyzBNDJ'.\x80") + '\0';
  for (const char a : bytes) {
    for (const char b : bytes) {
      for (const char c : bytes) {
        const char triple[3] = {a, b, c};
        const std::string_view p(triple, 3);
        mismatches.Note(ClusterForbidden(t, p) == reference::ClusterForbidden(t, p),
                        [&] { return "triple " + Show(p); });
      }
    }
  }
  EXPECT_EQ(mismatches.count, 0);
}

// Dictionaries from one entry to the largest, rafsi repeated from pools of
// every size, and capacities that cut the index short.
TEST(RafsiIndexDifferential, BuildsTheSameItemsInTheSameOrder) {
  std::mt19937 rng(21);
  Mismatches mismatches;
  int repeated = 0;
  for (int run = 0; run < 600 && mismatches.count < 3; ++run) {
    // The last ten runs fill the dictionary to its capacity.
    const int entries = run < 590 ? 1 + static_cast<int>(rng() % 200) : DictionaryCapacity;
    const MadeDictionary made = MakeDictionary(rng, entries, 1 + static_cast<int>(rng() % 400));
    // Every seventh run allows 0 to 299 rafsi, so that the overflow, its flag and its message are
    // compared as well.
    const std::int16_t capacity = run % 7 == 0 ? static_cast<std::int16_t>(rng() % 300) : RafsiIndexCapacity;
    RafsiIndex fast;
    RafsiIndex slow;
    bool fastFlag = false;
    bool slowFlag = false;
    Text80 fastText;
    Text80 slowText;
    BuildRafsiIndex(made.dictionary, fast, capacity, fastFlag, fastText);
    reference::BuildRafsiIndex(made.dictionary, slow, capacity, slowFlag, slowText);
    for (std::size_t k = 1; k < slow.Items.size(); ++k)
      repeated += slow.Items[k].Rafsi == slow.Items[k - 1].Rafsi;
    mismatches.Note(Describe(fast) == Describe(slow) && fastFlag == slowFlag && fastText == slowText,
                    [&] { return "fast\n" + Describe(fast) + "reference\n" + Describe(slow); });
  }
  RafsiIndex slow;
  bool flag = false;
  Text80 text;
  // Shipped() built its index the fast way, so the stated build is made here to hold against it.
  reference::BuildRafsiIndex(Shipped().dictionary, slow, RafsiIndexCapacity, flag, text);
  mismatches.Note(Describe(Shipped().index) == Describe(slow),
                  [] { return std::string("the shipped dictionary's index differs"); });
  EXPECT_EQ(mismatches.count, 0);
  EXPECT_GT(repeated, 1000) << "too few repeated rafsi to test their order";
}

// The gismu index against a stable sort of the entries by their gismu:
// gismu repeated, empty, of odd bytes and of every length up to five.
TEST(GismuIndexDifferential, SortsAsAStableSortOfTheTexts) {
  std::mt19937 rng(41);
  Mismatches mismatches;
  for (int run = 0; run < 200 && mismatches.count < 3; ++run) {
    const int entries = run < 195 ? 1 + static_cast<int>(rng() % 300) : DictionaryCapacity;
    Dictionary d = MakeDictionary(rng, entries, 50).dictionary;
    for (GismuEntry& e : d.Entries) {
      // One change at most for each entry: a copied gismu, a cut to 0 to 5 letters, or one odd
      // byte. As the picks exclude each other, the text is still five letters long when a byte is
      // replaced and the remainder is not taken by zero.
      const unsigned pick = rng() % 8;
      if (pick == 0) e.Gismu = d.Entries[rng() % d.Entries.size()].Gismu;
      if (pick == 1) e.Gismu.Truncate(rng() % 6);
      if (pick == 2) e.Gismu[rng() % e.Gismu.size()] = RafsiByte(rng);
    }
    GismuIndex fast;
    BuildGismuIndex(d, fast);
    std::vector<std::int16_t> order(d.Entries.size());
    // Entry numbers start in rising order, so the stable sort leaves equal gismu in the order of
    // the dictionary, and the fast index must do the same.
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int16_t>(k + 1);
    std::stable_sort(order.begin(), order.end(), [&](std::int16_t a, std::int16_t b) {
      return CompareTexts(d.Entry(a).Gismu, d.Entry(b).Gismu) < 0;
    });
    std::string got;
    std::string want;
    for (const GismuIndexItem& item : fast.Items)
      got += Show(item.Gismu) + "/" + std::to_string(item.EntryNo) + " ";
    for (const std::int16_t e : order) want += Show(d.Entry(e).Gismu) + "/" + std::to_string(e) + " ";
    mismatches.Note(got == want, [&] { return "fast " + got + "\nreference " + want; });
  }
  EXPECT_EQ(mismatches.count, 0);
}

// Lines of every length up to past column 80, of letters, blanks, digits,
// control bytes and bytes above 127, each read into an entry both ways.
TEST(DictionaryLoaderDifferential, EveryLineGivesTheSameEntry) {
  std::mt19937 rng(31);
  static constexpr std::string_view Bytes = "abcxyzABCXYZ0123456789     '.\t\x01\x7f\x80\xe9\xff";
  Mismatches mismatches;
  for (int run = 0; run < 10; ++run) {
    std::string file;
    for (int line = 0; line < DictionaryCapacity; ++line) {
      // Lengths run from 0 to 89, so some lines end inside a slot and others pass the 80
      // characters of a line's text.
      const unsigned length = rng() % 90;
      for (unsigned k = 0; k < length; ++k) file += Bytes[rng() % Bytes.size()];
      file += "\r\n";
    }
    Dictionary fast;
    MemoryTextFile input(file);
    MemoryConsole console;
    test::RecordingPause pause;
    LoadDictionary(fast, DictionaryCapacity, input, console, pause, "made");
    // Each line must have become one entry, or the loop below would set entries against the wrong
    // lines.
    ASSERT_EQ(fast.Count(), DictionaryCapacity);

    // The same bytes are opened a second time and read in step with the entries, so line i meets
    // entry i.
    MemoryTextFile again(file);
    again.SetName("made");
    again.Open();
    for (int i = 1; i <= fast.Count(); ++i) {
      const GismuEntry slow = reference::EntryOfLine(again.ReadLine());
      mismatches.Note(Describe(fast.Entry(i)) == Describe(slow),
                      [&] { return "fast " + Describe(fast.Entry(i)) + "\nreference " + Describe(slow); });
    }
  }
  EXPECT_EQ(mismatches.count, 0);
}

}  // namespace
}  // namespace kv
