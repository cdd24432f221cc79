/*
 * Makes random dictionaries from a caller's generator, writes whole records out as text and
 * compares them field by field. MakeDictionary draws a pool of rafsi through OfShape, fills
 * keyword-sorted entries from it and indexes the result; AsLexicon turns that into a full lexicon.
 * For tanru and candidate lists, Describe and the Same functions walk the arrays from 1 to their
 * fixed ends, not to Count, so leftovers in unused places count as differences and can be seen in
 * the text.
 */
#include "support/differential.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_records.h"
#include "support/shipped_lexicon.h"

namespace kv::test {

std::string Show(std::string_view text) {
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

std::string Describe(const TanruRecord& t) {
  std::ostringstream out;
  out << "count " << t.Count << " lujvo '" << Show(t.Lujvo) << "' score " << t.Score << '\n';
  for (std::size_t i = 1; i <= 6; ++i) {
    const TanruComponent& c = t.Components[i];
    out << i << ": '" << Show(c.Keyword) << "' '" << Show(c.Gismu) << "'";
    // Form is a byte type that a stream would print as a character; int{} makes it a number.
    for (std::size_t k = 1; k <= 5; ++k) out << " '" << Show(c.Rafsi[k]) << "'/" << int{c.Form[k]};
    out << " chosen " << int{c.ChosenSlot} << " hyphen '" << Show(c.Hyphen) << "'\n";
  }
  return out.str();
}

std::string Describe(const CandidateList& list) {
  std::ostringstream out;
  out << "count " << list.Count << " cutoff " << list.Cutoff << '\n';
  for (std::size_t i = 1; i <= 32; ++i) {
    out << "  " << list.Scores[i] << " '" << Show(list.Words[i]) << "' slots";
    for (int k = 1; k <= 6; ++k) out << ' ' << int{list.Makeups[i].Slot(k)};
    out << " hyphens";
    for (int k = 1; k <= 6; ++k) {
      const char h = list.Makeups[i].Hyphen(k);
      // A makeup marks no hyphen with NUL, shown as empty quotes so that no NUL byte gets into the
      // text.
      out << " '" << (h == '\0' ? std::string() : std::string(1, h)) << "'";
    }
    out << '\n';
  }
  return out.str();
}

std::string Describe(const RafsiIndex& index) {
  std::ostringstream out;
  for (const RafsiIndexItem& item : index.Items)
    out << '\'' << Show(item.Rafsi) << "' " << item.EntryNo << '\n';
  return out.str();
}

std::string Describe(const GismuEntry& e) {
  std::ostringstream out;
  out << '\'' << Show(e.Keyword) << "' '" << Show(e.Gismu) << "'";
  for (std::size_t k = 1; k <= 5; ++k) out << " '" << Show(e.Rafsi[k]) << "'/" << int{e.Form[k]};
  return out.str();
}

char RafsiByte(std::mt19937& rng) {
  static constexpr std::string_view Common = "bcdfgjklmnprstvxzaeiouy'";
  static constexpr char Odd[] = "BNRAY .\t\x01\x80\xff\0Z";
  if (rng() % 12 != 0) return Common[rng() % Common.size()];
  // Odd is an array because a view made from the literal would stop at its inner NUL. The - 1
  // drops just the terminator, so the inner NUL and the Z after it can still be drawn.
  return Odd[rng() % (sizeof Odd - 1)];
}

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

// Every choice comes from rng in a fixed order, so the same seed and arguments give the same
// dictionary, and a draw added anywhere changes all that follow. The pool must be at least 1,
// since a slot picks its text modulo the pool's size.
MadeDictionary MakeDictionary(std::mt19937& rng, int entries, int pool, bool unique) {
  std::vector<std::pair<std::string, std::uint8_t>> rafsi;
  for (int k = 0; k < pool; ++k) {
    // Runs from 1 to 8, passing over the empty shape at index 0; the code doubles as the index
    // into Shapes.
    const std::uint8_t form = static_cast<std::uint8_t>(1 + rng() % 8);
    rafsi.emplace_back(OfShape(rng, Shapes[form]), form);
  }
  std::vector<std::string> keywords;
  keywords.reserve(static_cast<std::size_t>(entries));
  for (int e = 0; e < entries; ++e) keywords.push_back("K" + std::to_string(rng() % 100000));
  std::sort(keywords.begin(), keywords.end(),
            [](const std::string& a, const std::string& b) { return CompareTexts(a, b) < 0; });
  MadeDictionary made;
  for (const std::string& keyword : keywords) {
    GismuEntry entry;
    entry.Keyword = keyword;
    entry.Gismu = OfShape(rng, "CVCCV");
    for (std::size_t k = 1; k <= 5; ++k) {
      // Of 16 outcomes, 0 to 2 leave the slot empty, 3 gives up to five blanks, 4 gives odd bytes
      // with a random form, and 5 to 15 take a rafsi from the pool.
      const unsigned pick = rng() % 16;
      if (pick < 3) continue;  // empty
      if (pick == 3) {
        entry.Rafsi[k] = std::string(rng() % 6, ' ');
      } else if (pick == 4) {
        std::string odd;
        for (unsigned n = rng() % 6; n > 0; --n) odd += RafsiByte(rng);
        entry.Rafsi[k] = odd;
        entry.Form[k] = static_cast<std::uint8_t>(rng() % 10);
        // Skips the two distortions below, as text and form are already random here.
        continue;
      } else {
        const auto& [text, form] = rafsi[rng() % rafsi.size()];
        entry.Rafsi[k] = rng() % 20 == 0 ? text + " " : text;
        entry.Form[k] = form;
      }
      if (rng() % 25 == 0) entry.Form[k] = static_cast<std::uint8_t>(rng() % 10);
      // Turns a small first letter into its capital, such as 'b' (98) into 'B' (66); a leading
      // blank becomes NUL.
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
        // Slots that hold no rafsi may repeat freely. The others are compared without their
        // trailing blanks, so "bla" and "bla " count as one text and the later slot is cleared.
        if (!SlotHoldsRafsi(entry.Rafsi[k])) continue;
        if (!given.insert(std::string(text)).second) entry.Rafsi[k].Clear();
      }
    }
  }
  TurnError error;
  BuildRafsiIndex(made.dictionary, made.index, RafsiIndexCapacity, error);
  return made;
}

Lexicon MadeDictionary::AsLexicon() const {
  Lexicon lexicon;
  lexicon.dictionary = dictionary;
  TurnError error;
  BuildRafsiLookup(dictionary, lexicon.rafsiIndex, RafsiIndexCapacity, error);
  lexicon.clusters = Tables();
  return lexicon;
}

const ClusterTables& Clusters() { return Tables(); }

const MadeDictionary& Shipped() {
  // Built on the first call and kept for the whole program, so the returned reference stays valid.
  static const MadeDictionary shipped = [] {
    MadeDictionary m;
    m.dictionary = ShippedLexicon().lexicon.dictionary;
    TurnError error;
    BuildRafsiIndex(m.dictionary, m.index, RafsiIndexCapacity, error);
    return m;
  }();
  return shipped;
}

bool SameComponents(const TanruComponent& a, const TanruComponent& b) {
  for (std::size_t k = 1; k <= 5; ++k) {
    if (a.Rafsi[k] != b.Rafsi[k] || a.Form[k] != b.Form[k]) return false;
  }
  return a.Keyword == b.Keyword && a.Gismu == b.Gismu && a.ChosenSlot == b.ChosenSlot && a.Hyphen == b.Hyphen;
}

bool SameRecords(const TanruRecord& a, const TanruRecord& b) {
  for (std::size_t i = 1; i <= 6; ++i) {
    if (!SameComponents(a.Components[i], b.Components[i])) return false;
  }
  return a.Count == b.Count && a.Lujvo == b.Lujvo && a.Score == b.Score;
}

bool SameLists(const CandidateList& a, const CandidateList& b) {
  // Makeups are left out here; SameMakeups compares them separately.
  for (std::size_t i = 1; i <= 32; ++i) {
    if (a.Scores[i] != b.Scores[i] || a.Words[i] != b.Words[i]) return false;
  }
  return a.Count == b.Count && a.Cutoff == b.Cutoff;
}

bool SameMakeups(const CandidateList& a, const CandidateList& b) {
  for (std::size_t i = 1; i <= 32; ++i) {
    if (!(a.Makeups[i] == b.Makeups[i])) return false;
  }
  return true;
}

}  // namespace kv::test
