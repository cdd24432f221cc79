// Engine::Check: the word analysis of the morphology, with the dictionary
// behind it for whose rafsi each part is and for the best lujvo of a tanru.
#include <string>

#include "base/text_utils.h"
#include "morphology/rafsi_string.h"
#include "morphology/typed_word.h"
#include "morphology/word_analysis.h"
#include "words/engine_state.h"
#include "words/words.h"

namespace kv::words {

Result<Checked> Engine::Check(std::string_view given) {
  State& s = *state_;
  if (!s.uses.split) return Error{"the engine was opened without split"};
  // Blanks at the ends go before the length is tested, so they don't count towards the limit.
  const std::string_view word = TrimBlanks(given);
  if (word.size() > MaxCheckLetters)
    return Error{"Longer than " + std::to_string(MaxCheckLetters) + " characters"};
  EngineRafsi lookup(s);
  const WordAnalysis a = AnalyseTypedWord(word, s.lexicon.clusters, &lookup, s.Morphology());

  Checked c;
  c.word = std::string(word);
  c.letters = a.Word;
  c.kind = KindOf(a.Kind);
  c.mended = a.Mended;
  c.mendedKind = KindOf(a.MendedKind);
  c.words = a.Words;
  c.canonical = a.Canonical;
  // Filled only when the word differs from its canonical form; otherwise the field keeps its
  // initial value.
  if (!a.Canonical) c.canonicalForm = a.CanonicalForm;
  c.rafsiOf = a.RafsiOf;
  c.experimental = a.Experimental;
  c.notes = a.Notes;
  for (const WordProblem& p : a.Problems)
    c.problems.push_back(Problem{p.Rule, p.Message, p.Position, p.AtWhole});

  // The rafsi of a lujvo or name with their words; a compound's cmavo as they are.
  const bool rafsi = a.Kind != WordKind::CmavoCompound;
  // This list belongs to the engine's state, not to this call: what an earlier tanru left in it is
  // dropped here, and BestOfEntries reads the new one below.
  s.entries.clear();
  bool known = !a.Parts.empty();
  for (const WordPart& p : a.Parts) {
    Piece piece{p.Text, p.Shape, p.Hyphen, p.Word, "", p.PauseBefore};
    if (rafsi) {
      const std::int16_t e = s.EntryOfRafsi(p.Text);
      // A rafsi no entry has still adds its 0, which keeps one entry for each part, in order; a
      // single 0 clears known for the whole word.
      s.entries.push_back(e);
      known = known && e != 0;
      if (e != 0) piece.keyword = EntryOf(s.Dict(), e).keyword;
    }
    c.parts.push_back(std::move(piece));
  }
  // The kind must be tested too, since known stays true for a compound of cmavo, whose parts are
  // not looked up. Without an entry for each rafsi there is no tanru to rank, so the word gets no
  // score here.
  if (a.Kind == WordKind::Lujvo && known) {
    std::vector<Part> parts;
    for (const WordPart& p : a.Parts) {
      const std::uint8_t code = FormOfLetters(s.lexicon.clusters, p.Text);
      parts.push_back(Part{p.Text, {code, FormInfo(code).Name}, p.Hyphen});
    }
    const ScoreTerms t = TermsOfParts(parts, a.Word.size());
    c.score =
        t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points;
    LongWord best;
    // Higher scores are better, and the comparison is strict: another lujvo of the same tanru that
    // only ties with this word is not named and adds no note.
    if (BestOfEntries(s, s.entries, best) && best.Score > c.score && best.Word != c.letters) {
      c.best = best.Word;
      c.bestScore = best.Score;
      c.notes.push_back("not the best lujvo of its tanru: " + best.Word + " scores " +
                        std::to_string(best.Score) + ", " + c.letters + " " + std::to_string(c.score));
    }
  }
  return c;
}

}  // namespace kv::words
