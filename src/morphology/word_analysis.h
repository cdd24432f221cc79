// What kind of lojban word a text is, and for what is none, the rule it
// breaks and a mended form: gismu, lujvo (with its rafsi and whether its
// hyphens are the ones the rules require), fu'ivla, cmevla (name), cmavo
// or a compound of cmavo.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/typed_word.h"

namespace kv {

// What the caller knows of the dictionary.  The analysis itself goes by
// the shapes of letters alone.
class RafsiLookup {
 public:
  virtual ~RafsiLookup() = default;
  // The gismu or cmavo that has this rafsi (a short rafsi, or a gismu's
  // four- or five-letter form: "ger", "gerk", "gerku" all give "gerku"),
  // or "" when none has it.
  [[nodiscard]] virtual std::string WordOfRafsi(std::string_view rafsi) const = 0;
};

enum class WordKind { Gismu, Lujvo, Fuhivla, Cmevla, Cmavo, CmavoCompound, NotAWord };

// "gismu", "lujvo", "fu'ivla", "cmevla", "cmavo", "cmavo compound", "no lojban word".
std::string_view WordKindName(WordKind kind);

// A rafsi of a lujvo or a name, or one cmavo of a compound.
struct WordPart {
  std::string Text;          // "ger", "zdani", "nai"
  std::string Shape;         // "CVC", "CV'V", "CCVCV", ...; for a cmavo "CV", "CVV", "V", "Cy", ...
  std::string Hyphen;        // after it as written: "", "y", "r" or "n"
  std::size_t Start = 0;     // of its first letter in the analysed word
  std::string Word;          // whose rafsi it is, when the lookup knows
  bool PauseBefore = false;  // a cmavo written after a pause inside the word
};

struct WordProblem {
  std::string Rule;          // a short fixed name, such as "impermissible-cluster"
  std::string Message;       // the rule broken, in plain words
  std::size_t Position = 0;  // where in the analysed word; see AtWhole
  bool AtWhole = false;      // about the word as a whole rather than a place in it
};

struct WordAnalysis {
  std::string Word;  // the letters analysed (see NormaliseTypedWord)
  WordKind Kind = WordKind::NotAWord;
  std::vector<WordPart> Parts;
  std::vector<WordProblem> Problems;  // empty unless Kind is NotAWord
  std::string Mended;                 // a valid word close to it, when one is known
  WordKind MendedKind = WordKind::NotAWord;
  std::vector<std::string> Words;  // the several words it reads as, when it falls apart
  // A lujvo: whether it is written with just the hyphens the rules require;
  // CanonicalForm is the same rafsi written so (the word itself when it is).
  bool Canonical = true;
  std::string CanonicalForm;
  // The word of the dictionary that the whole text is a rafsi of, if any.
  std::string RafsiOf;
  bool Experimental = false;  // a cmavo of a form kept for experiment
  std::vector<std::string> Notes;

  [[nodiscard]] bool Valid() const { return Kind != WordKind::NotAWord; }
};

struct MorphologyOptions {
  // The book forbids la, lai and doi inside a name unless a consonant
  // stands before them; the convention of a pause before every name drops
  // that rule.
  bool namesMayHoldLa = false;
};

// The analysis of one typed word as NormaliseTypedWord reads it.  The
// lookup may be null; then nothing is said of which rafsi exist.
WordAnalysis AnalyseWord(const TypedWord& word, const ClusterTables& tables,
                         const RafsiLookup* lookup = nullptr, MorphologyOptions options = {});

// NormaliseTypedWord, then AnalyseWord.
WordAnalysis AnalyseTypedWord(std::string_view typed, const ClusterTables& tables,
                              const RafsiLookup* lookup = nullptr, MorphologyOptions options = {});

}  // namespace kv
