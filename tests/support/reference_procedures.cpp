/*
 * Works out lujvo, look-ups and dictionary checks in the plainest way. FormAllLujvo drives the
 * word making: it steps the odometer to a valid choice of slots, sets the hyphens, joins the word,
 * scores it and offers it to the candidate list, each step reading what earlier ones left in the
 * same TanruRecord. BuildRafsiIndex sorts the rafsi that FindRafsi then searches by halving, and
 * FillFromRafsi goes through that search from a rafsi to its entry. Components, slots and entry
 * numbers count from 1.
 */
#include "support/reference_procedures.h"

#include <string>
#include <utility>

#include "base/text_utils.h"
#include "morphology/chosen_rafsi.h"

namespace kv::test::reference {

namespace {

constexpr std::string_view FiveBlanks = "     ";

}  // namespace

// The dots on both sides make the search match whole entries only: "br" is looked for as ".br."
// and so is not found inside a longer cluster.
bool Holds(const ClusterText& text, std::string_view cluster) {
  Text255 probe = ".";
  probe.Append(cluster);
  probe.Append('.');
  return text.view().find(probe.view()) != std::string_view::npos;
}

bool ClusterForbidden(const ClusterTables& t, std::string_view cluster) {
  for (const ClusterText& text : t.ImpermissibleClusters) {
    if (Holds(text, cluster)) return true;
  }
  return false;
}

bool IsPermissibleInitial(const ClusterTables& t, std::string_view pair) {
  return Holds(t.PermissibleInitials, pair);
}

// A choice is valid when no chosen slot is blank and each form may stand at its place: the
// five-letter forms 7 and 8 only at the end, and forms 1, 5 and 6, which end in a consonant,
// anywhere but there.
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

// Slot 0 in component 1 asks for a fresh start at all ones. The first component turns fastest:
// with two components 5,1 is followed by 1,2, and after 5,5 exhausted is set. Count must be at
// least 1, because the carry loop ends only at a slot below 5 or at i equal to Count.
void NextRafsiChoice(TanruRecord& tanru, bool& exhausted) {
  if (tanru.Components[1].ChosenSlot == 0) {
    for (int i = 1; i <= tanru.Count; ++i) tanru.Components[i].ChosenSlot = 1;
  } else {
    // A resumed search must first step off the choice it returned last time, or it would return
    // the same one again.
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
        exhausted = true;
        return;
      }
      c.ChosenSlot = 1;
    }
  }
}

// Tests the final consonant of a CVC against the next rafsi, first with one letter and then with
// two: "bem" before "bra" asks about "mb" and "mbr". Component i + 1 must exist.
bool NeedsJunctionHyphen(const ClusterTables& t, const TanruRecord& tanru, int i) {
  const Text5 a = ChosenRafsi(tanru.Components[i]);
  const Text5 b = ChosenRafsi(tanru.Components[i + 1]);
  const char pair[2] = {a.At1(3), b.At1(1)};
  const char triple[3] = {a.At1(3), b.At1(1), b.At1(2)};
  // The arguments' types live in kv, so an unqualified call would also consider functions of the
  // same name there.
  return reference::ClusterForbidden(t, std::string_view(pair, 2)) ||
         reference::ClusterForbidden(t, std::string_view(triple, 3));
}

// Follows the CVC rafsi from the front for as long as each junction forms a permissible initial
// pair. The answer is yes if that run reaches a "y" after the first component, or reaches a final
// CVCCV whose own middle pair is also an initial. For "zab" and "gerku" the pairs asked about are
// "bg" and then "rk". It reads the hyphens of later components, so those must be set beforehand.
bool NeedsInitialCvcHyphen(const ClusterTables& t, const TanruRecord& tanru) {
  bool chain = true;
  bool result = false;
  for (int i = 1; i <= tanru.Count - 1 && chain && !result; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const char pair[2] = {ChosenRafsi(c).At1(3), ChosenRafsi(tanru.Components[i + 1]).At1(1)};
    // NOLINTNEXTLINE(bugprone-branch-clone): the rule's order: not CVC, a "y", no initial pair
    if (ChosenForm(c) != 1) {
      chain = false;
    } else if (i > 1 && c.Hyphen == "y") {
      result = true;
    } else if (!reference::IsPermissibleInitial(t, std::string_view(pair, 2))) {
      chain = false;
    }
  }
  const TanruComponent& last = tanru.Components[tanru.Count];
  if (chain && !result && ChosenForm(last) == 7) {
    const char pair[2] = {ChosenRafsi(last).At1(3), ChosenRafsi(last).At1(4)};
    result = reference::IsPermissibleInitial(t, std::string_view(pair, 2));
  }
  return result;
}

// A CVV or CV'V takes a hyphen only in first place, and none when a single CCV follows: "lei"
// before "gerku" gets "r", before "bra" nothing, and before a rafsi in "r" it gets "n". Forms 5
// and 6 take "y" before whatever follows.
void ChooseHyphens(const ClusterTables& t, TanruRecord& tanru) {
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    TanruComponent& c = tanru.Components[i];
    c.Hyphen.Clear();
    const std::uint8_t f = ChosenForm(c);
    if (f == 1) {
      if (reference::NeedsJunctionHyphen(t, tanru, i)) c.Hyphen = "y";
    } else if (f == 3 || f == 4) {
      if (i == 1 && (tanru.Count > 2 || ChosenForm(tanru.Components[2]) != 2)) {
        c.Hyphen = ChosenRafsi(tanru.Components[2]).At1(1) == 'r' ? "n" : "r";
      }
    } else if (f == 5 || f == 6) {
      c.Hyphen = "y";
    }
  }
  // This comes after the loop because the test looks for a "y" the loop may have set further
  // along.
  if (ChosenForm(tanru.Components[1]) == 1 && reference::NeedsInitialCvcHyphen(t, tanru))
    tanru.Components[1].Hyphen = "y";
}

void AssembleLujvo(TanruRecord& tanru) {
  tanru.Lujvo.Clear();
  for (int i = 1; i <= tanru.Count - 1; ++i) {
    tanru.Lujvo.Append(ChosenRafsi(tanru.Components[i]));
    tanru.Lujvo.Append(tanru.Components[i].Hyphen);
  }
  tanru.Lujvo.Append(ChosenRafsi(tanru.Components[tanru.Count]));
}

void ScoreLujvo(TanruRecord& tanru) {
  int a = 0, h = 0, r = 0, v = 0;
  for (int i = 1; i <= tanru.Count; ++i) {
    const TanruComponent& c = tanru.Components[i];
    const std::uint8_t f = ChosenForm(c);
    if (f == 4) ++a;
    if (!c.Hyphen.empty()) ++h;
    if (f >= 1 && f <= 8) {
      r += RafsiForms[f].Weight;
      v += RafsiForms[f].Vowels;
    }
  }
  const int l = static_cast<int>(tanru.Lujvo.size());
  // A shorter word scores higher. "braklesi" has 8 letters, no hyphen and no CV'V, so it gets
  // 24000 + 500 plus the form terms; beyond 32 letters the length term turns negative.
  tanru.Score = static_cast<std::int16_t>(500 * a + 1000 * (32 - l) + 100 * (5 - h) + 10 * r + v);
}

// Keeps the 32 best scores in falling order. The scan passes equal scores, so a tie goes behind
// those already there. It also reads slots beyond Count, so unused slots must hold scores lower
// than the candidate's.
void InsertCandidate(CandidateList& list, const TanruRecord& tanru) {
  std::size_t p = 1;
  while (p <= 32 && list.Scores[p] >= tanru.Score) ++p;
  if (p > 32) return;
  if (list.Count < 32) ++list.Count;
  // Moving from the bottom up copies each entry before it is overwritten; in a full list the 32nd
  // drops out.
  for (auto j = static_cast<std::size_t>(list.Count); j > p; --j) {
    list.Scores[j] = list.Scores[j - 1];
    list.Words[j] = list.Words[j - 1];
    list.Makeups[j] = list.Makeups[j - 1];
  }
  list.Scores[p] = tanru.Score;
  list.Words[p] = tanru.Lujvo;
  // What the lujvo is made of: the choice the record stands at.
  list.Makeups[p] = LujvoMakeup{};
  for (int i = 1; i <= tanru.Count; ++i) {
    const Text1& hyphen = tanru.Components[i].Hyphen;
    list.Makeups[p].Set(i, tanru.Components[i].ChosenSlot,
                        i < tanru.Count && !hyphen.empty() ? hyphen[0] : '\0');
  }
  list.Cutoff = list.Scores[32];
}

// The list is added to, not cleared, and typedScore keeps its old value when no formed word
// matches the typed one. count takes in every word formed, also those too low for the list.
void FormAllLujvo(const ClusterTables& t, TanruRecord& tanru, CandidateList& list, const Text80& typed,
                  std::int16_t& typedScore, std::int16_t& count) {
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
    if (typedUpper == ToUpper(tanru.Lujvo)) typedScore = tanru.Score;
    // A score equal to the cutoff would land behind the 32nd entry, so skipping it loses nothing.
    if (tanru.Score > list.Cutoff) reference::InsertCandidate(list, tanru);
  }
}

// Sorts the items from l to r, both counted from 1 and included. Equal rafsi may change places, so
// their entries come out in no promised order.
void SortRange(std::vector<RafsiIndexItem>& items, int l, int r) {
  int i = l;
  int j = r;
  // The pivot is a copy because the swaps may move the middle item while it is still being
  // compared with.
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
  if (l < j) reference::SortRange(items, l, j);
  if (i < r) reference::SortRange(items, i, r);
}

void BuildRafsiIndex(const Dictionary& d, RafsiIndex& index, std::int16_t capacity, bool& flag,
                     Text80& text) {
  index.Items.clear();
  for (int i = 1; i <= d.Count(); ++i) {
    for (std::size_t k = 1; k <= 5; ++k) {
      if (!(d.Entry(i).Rafsi[k] > FiveBlanks)) continue;
      // Rafsi beyond the capacity are left out and flagged, but those already taken are still
      // sorted below.
      if (index.Count() < capacity) {
        index.Items.push_back(
            RafsiIndexItem{Text5(TrimRight(d.Entry(i).Rafsi[k])), static_cast<std::int16_t>(i)});
      } else {
        flag = true;
        text = "Too many rafsi for table - contact programmer.";
      }
    }
  }
  if (index.Count() > 0) reference::SortRange(index.Items, 1, index.Count());
}

// Gives each letter a class, where R marks an "n" or "r" serving as a hyphen. That needs two
// vowels, or an apostrophe and a vowel, just before it and no vowel after it: "leirgerku" becomes
// CVVRCVCCV, its second "r" staying C because a consonant stands two places back.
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
      cls = 'V';
    } else if ((c == 'N' || c == 'R') && i >= 4 && i != n && !vowel(word.At1(i + 1)) &&
               (pattern.At1(i - 2) == 'h' || pattern.At1(i - 2) == 'V') && pattern.At1(i - 1) == 'V') {
      cls = 'R';
    }
    pattern.Append(cls);
  }
  if (n > 0 && pattern.At1(n) == 'C') {
    flag = true;
    text = "Bad lujvo.  Can't end with a consonant.";
  }
}

// The halving search as stated: the last entry probed first, tables of one
// and two entries on their own, the texts compared byte by byte.
std::int16_t FindRafsi(const RafsiIndex& index, std::string_view key) {
  const auto at = [&](int i) { return index.Items[static_cast<std::size_t>(i - 1)].Rafsi.view(); };
  const int count = index.Count();
  if (count <= 0 || CompareTexts(key, at(count)) > 0) return 0;
  // With one entry the loop below would never end on a miss, as high can never become low + 1.
  if (count == 1) return at(1) == key ? 1 : 0;
  // With two entries high is low + 1 from the start, so the loop would give up before probing the
  // first.
  if (count == 2) return static_cast<std::int16_t>(at(2) == key ? 2 : (at(1) == key ? 1 : 0));
  int low = 1;
  int high = count;
  int probe = count;
  for (;;) {
    if (at(probe) == key) return static_cast<std::int16_t>(probe);
    // Once the bounds are neighbours the probe falls on low, and high was compared earlier, so
    // nothing is left to try.
    if (high == low + 1) return 0;
    if (CompareTexts(at(probe), key) > 0) {
      high = probe;
    } else {
      low = probe;
    }
    probe = (low + high) / 2;
  }
}

// The same search as FindRafsi, over the entries themselves; it relies on the keywords standing in
// order, which DictionaryOddities checks.
std::int16_t FindKeyword(const Dictionary& d, std::string_view key) {
  const auto at = [&](int i) { return d.Entries[static_cast<std::size_t>(i - 1)].Keyword.view(); };
  const int count = d.Count();
  if (count <= 0 || CompareTexts(key, at(count)) > 0) return 0;
  if (count == 1) return at(1) == key ? 1 : 0;
  if (count == 2) return static_cast<std::int16_t>(at(2) == key ? 2 : (at(1) == key ? 1 : 0));
  int low = 1;
  int high = count;
  int probe = count;
  for (;;) {
    if (at(probe) == key) return static_cast<std::int16_t>(probe);
    if (high == low + 1) return 0;
    if (CompareTexts(at(probe), key) > 0) {
      high = probe;
    } else {
      low = probe;
    }
    probe = (low + high) / 2;
  }
}

void FillFromRafsi(TanruRecord& tanru, const Dictionary& d, const RafsiIndex& index, bool& flag,
                   Text80& text) {
  for (int i = 1; i <= tanru.Count; ++i) {
    TanruComponent& c = tanru.Components[i];
    const std::int16_t p = reference::FindRafsi(index, c.Rafsi[1]);
    if (p == 0) {
      flag = true;
      // Only the first missing rafsi is named, and the loop goes on so that the other components
      // are still filled.
      if (text.empty()) text = "Cannot find \"" + std::string(c.Rafsi[1].view()) + "\" in the dictionary";
      continue;
    }
    const GismuEntry& e = d.Entry(index.Item(p).EntryNo);
    c.Gismu = e.Gismu;
    c.Keyword = e.Keyword;
  }
}

std::uint8_t Code(char c) { return c >= '0' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0; }

GismuEntry EntryOfLine(const Text80& line) {
  GismuEntry e;
  e.Keyword = TrimRight(ToUpper(line.Slice1(31, 20)));
  e.Gismu = TrimRight(ToUpper(line.Slice1(1, 5)));
  e.Rafsi[1] = line.Slice1(7, 3);
  e.Rafsi[2] = line.Slice1(11, 3);
  e.Rafsi[3] = TrimRight(line.Slice1(15, 4));
  e.Rafsi[4] = line.Slice1(20, 4);
  e.Rafsi[5] = line.Slice1(25, 5);
  // Each form digit stands directly after its rafsi field: the first field covers columns 7 to 9
  // and its digit is in 10.
  const std::size_t columns[5] = {10, 14, 19, 24, 30};
  for (std::size_t k = 1; k <= 5; ++k) e.Form[k] = Code(line.At1(columns[k - 1]));
  return e;
}

std::vector<std::string> DictionaryOddities(const Dictionary& d) {
  std::vector<std::string> found;
  int outOfOrder = 0;
  std::string firstOutOfOrder;
  for (int i = 2; i <= d.Count(); ++i) {
    const Text20& above = d.Entry(i - 1).Keyword;
    const Text20& keyword = d.Entry(i).Keyword;
    // Each keyword is compared with its direct neighbour, and equal ones pass. In the order A, D,
    // B, C only B is counted.
    if (CompareTexts(keyword.view(), above.view()) >= 0) continue;
    if (outOfOrder++ == 0) {
      firstOutOfOrder = "line " + std::to_string(i) + " (" + keyword.str() + ") after line " +
                        std::to_string(i - 1) + " (" + above.str() + ")";
    }
  }
  if (outOfOrder > 0) {
    found.push_back("keywords out of order, first at " + firstOutOfOrder + ", " + std::to_string(outOfOrder) +
                    " in all: a keyword may not be found");
  }
  int unknown = 0;
  std::string firstUnknown;
  for (int i = 1; i <= d.Count(); ++i) {
    const GismuEntry& entry = d.Entry(i);
    for (int slot = 1; slot <= RafsiSlotCount; ++slot) {
      const std::uint8_t code = entry.Form[slot];
      const Text5& rafsi = entry.Rafsi[slot];
      if (!SlotHoldsRafsi(rafsi) || (code >= FormCVC && code <= FormCCVCV)) continue;
      if (unknown++ == 0) {
        firstUnknown =
            "line " + std::to_string(i) + " (" + rafsi.str() + ", code " + std::to_string(code) + ")";
      }
    }
  }
  if (unknown > 0) {
    found.push_back("rafsi of no known form, first at " + firstUnknown + ", " + std::to_string(unknown) +
                    " in all: their form adds nothing to a score");
  }
  return found;
}

std::size_t RafsiInSlots(const Dictionary& d) {
  std::size_t count = 0;
  for (const GismuEntry& entry : d.Entries) {
    for (int slot = 1; slot <= RafsiSlotCount; ++slot) count += SlotHoldsRafsi(entry.Rafsi[slot]) ? 1 : 0;
  }
  return count;
}

}  // namespace kv::test::reference
