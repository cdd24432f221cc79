#include "cli/formats.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "base/visible_text.h"

namespace kv::cli {

namespace {

// Text from outside (the input, the dictionary) with its control bytes
// escaped, so that the terminal that shows it takes none as a command.
void WriteVisible(Output& out, std::string_view text) {
  while (!text.empty()) {
    const std::size_t shown = VisiblePrefix(text);
    out << text.substr(0, shown);
    text.remove_prefix(shown);
    if (text.empty()) break;
    char escape[4];
    out << std::string_view(escape, EscapeByte(text.front(), escape));
    text.remove_prefix(1);
  }
}

using Json = nlohmann::ordered_json;

void WriteJson(Output& out, const Json& object) {
  // Words typed in code page 437 need not be UTF-8; such bytes become U+FFFD.
  out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// Each text of the list joined by the separator.
template <typename List, typename Text>
void WriteJoined(Output& out, const List& list, std::string_view separator, Text text) {
  bool first = true;
  for (const auto& item : list) {
    if (!first) out << separator;
    WriteVisible(out, std::string_view(text(item)));
    first = false;
  }
}

Json PartsJson(const std::vector<words::Part>& parts) {
  Json rafsi = Json::array();
  Json forms = Json::array();
  Json hyphens = Json::array();
  for (const words::Part& part : parts) {
    rafsi.push_back(part.rafsi);
    forms.push_back(std::string(part.form.name));
    hyphens.push_back(part.hyphen);
  }
  return Json{{"rafsi", rafsi}, {"forms", forms}, {"hyphens", hyphens}};
}

Json TermsJson(const words::ScoreTerms& t) {
  auto term = [](const words::Term& one) { return Json{{"count", one.count}, {"points", one.points}}; };
  return Json{{"length", term(t.length)},
              {"apostrophes", term(t.apostrophes)},
              {"hyphens", term(t.hyphens)},
              {"rafsi forms", term(t.rafsiForms)},
              {"vowels", term(t.vowels)}};
}

// "ger(CVC) y zda(CCV)"
void WriteParts(Output& out, const std::vector<words::Part>& parts) {
  bool first = true;
  for (const words::Part& part : parts) {
    if (!first) out << ' ';
    out << part.rafsi << '(' << part.form.name << ')';
    if (!part.hyphen.empty()) out << ' ' << part.hyphen;
    first = false;
  }
}

// "length 6: 26000 + apostrophes 0: 0 + ... = 26622"
void WriteTerms(Output& out, const words::ScoreTerms& t) {
  auto term = [&out](std::string_view name, const words::Term& one) {
    out << name << ' ' << one.count << ": " << one.points;
  };
  term("length", t.length);
  out << " + ";
  term("apostrophes", t.apostrophes);
  out << " + ";
  term("hyphens", t.hyphens);
  out << " + ";
  term("rafsi forms", t.rafsiForms);
  out << " + ";
  term("vowels", t.vowels);
  out << " = "
      << t.length.points + t.apostrophes.points + t.hyphens.points + t.rafsiForms.points + t.vowels.points;
}

// The functions marked cold write meanings, marks and reasons, which plain
// split and make never do: kept small and out of the way of their code.
[[gnu::cold]] Json ListingsJson(const std::vector<words::Listing>& listings) {
  Json all = Json::array();
  for (const words::Listing& l : listings) {
    Json one{{"tanru", l.tanru}, {"definition", l.definition}, {"places", l.places}};
    if (!l.placesRead.empty()) one["places read"] = l.placesRead;
    all.push_back(std::move(one));
  }
  return all;
}

[[gnu::cold]] void AddMark(Json& object, const words::Lujvo& lujvo) {
  object["listed"] = !lujvo.listings.empty();
  if (!lujvo.listings.empty()) object["listings"] = ListingsJson(lujvo.listings);
}

// The last column of a marked line: "listed" or "unlisted"; explained, the
// list's definitions too.
[[gnu::cold]] void WriteMark(Output& out, Style style, const words::Lujvo& lujvo) {
  out << '\t';
  if (lujvo.listings.empty()) {
    out << "unlisted";
    return;
  }
  out << "listed";
  if (style != Style::Explain) return;
  out << ": ";
  WriteJoined(out, lujvo.listings, " | ",
              [](const words::Listing& l) -> const std::string& { return l.definition; });
}

// The rafsi, forms and hyphens, then the score's terms, tab-separated.
void WriteExplained(Output& out, const words::Lujvo& lujvo) {
  out << '\t';
  WriteParts(out, lujvo.parts);
  out << '\t';
  WriteTerms(out, lujvo.terms);
}

// The findings a split adds to today's fields, for a word that is not a
// plain canonical lujvo.
void AddVerdict(Json& object, words::Kind kind, bool canonical, const std::string& canonicalForm,
                const std::string& best, int bestScore, const std::vector<std::string>& notes) {
  if (kind != words::Kind::Lujvo) object["kind"] = words::KindName(kind);
  if (!canonical) {
    object["canonical"] = false;
    object["canonical form"] = canonicalForm;
  }
  if (!best.empty()) object["best"] = Json{{"word", best}, {"score", bestScore}};
  if (!notes.empty()) object["notes"] = notes;
}

void WriteNotes(Output& out, std::string_view word, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    WriteVisible(out, word);
    out << "\tnote\t";
    WriteVisible(out, note);
    out << '\n';
  }
}

}  // namespace

void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split, bool marked) {
  if (style == Style::Json) {
    Json object{{"word", word}};
    if (!split.lujvo.parts.empty()) object.update(PartsJson(split.lujvo.parts));
    Json keywords = Json::array();
    Json gismu = Json::array();
    for (const words::Entry& entry : split.tanru) {
      keywords.push_back(entry.keyword);
      gismu.push_back(entry.gismu);
    }
    object["keywords"] = keywords;
    object["gismu"] = gismu;
    object["score"] = split.lujvo.score;
    if (marked) AddMark(object, split.lujvo);
    AddVerdict(object, split.kind, split.canonical, split.canonicalForm, split.best, split.bestScore,
               split.notes);
    WriteJson(out, object);
    return;
  }
  WriteVisible(out, word);
  out << '\t';
  WriteJoined(out, split.lujvo.parts, " ",
              [](const words::Part& p) -> const std::string& { return p.rafsi; });
  out << '\t';
  WriteJoined(out, split.tanru, " + ", [](const words::Entry& e) -> const std::string& { return e.keyword; });
  out << '\t';
  WriteJoined(out, split.tanru, " + ", [](const words::Entry& e) -> const std::string& { return e.gismu; });
  if (style == Style::Explain) {
    out << '\t' << split.lujvo.score;
    WriteExplained(out, split.lujvo);
  }
  if (marked) WriteMark(out, style, split.lujvo);
  out << '\n';
  WriteNotes(out, word, split.notes);
}

void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error,
                     const words::SplitWord& refused) {
  const std::string message = words::RefusalMessage(error, refused);
  const bool otherKind = refused.kind != words::Kind::NotAWord && refused.kind != words::Kind::Lujvo;
  if (style == Style::Json) {
    Json object{{"word", word}, {"error", message}};
    if (otherKind) object["kind"] = words::KindName(refused.kind);
    WriteJson(out, object);
  } else {
    WriteVisible(out, word);
    out << "\terror\t";
    WriteVisible(out, message);
    out << '\n';
  }
}

void WriteCheck(Output& out, Style style, const words::Checked& c) {
  if (style == Style::Json) {
    Json object{{"word", c.word}, {"letters", c.letters}, {"kind", words::KindName(c.kind)}};
    if (!c.parts.empty()) {
      Json parts = Json::array();
      for (const words::Piece& p : c.parts) {
        Json part{{"text", p.text}, {"shape", p.shape}, {"hyphen", p.hyphen}};
        if (p.pauseBefore) part["pause before"] = true;
        if (!p.gismu.empty()) {
          part["gismu"] = p.gismu;
          part["keyword"] = p.keyword;
        }
        parts.push_back(std::move(part));
      }
      object["parts"] = parts;
    }
    if (!c.problems.empty()) {
      Json problems = Json::array();
      for (const words::Problem& p : c.problems) {
        Json problem{{"rule", p.rule}, {"message", p.message}};
        if (!p.whole) problem["position"] = p.position;
        problems.push_back(std::move(problem));
      }
      object["problems"] = problems;
    }
    if (!c.mended.empty()) {
      object["mended"] = c.mended;
      object["mended kind"] = words::KindName(c.mendedKind);
    }
    if (!c.words.empty()) object["words"] = c.words;
    if (c.kind == words::Kind::Lujvo) {
      object["canonical"] = c.canonical;
      if (!c.canonical) object["canonical form"] = c.canonicalForm;
      if (c.score != 0) object["score"] = c.score;
      if (!c.best.empty()) object["best"] = Json{{"word", c.best}, {"score", c.bestScore}};
    }
    if (!c.rafsiOf.empty()) object["rafsi of"] = c.rafsiOf;
    if (c.experimental) object["experimental"] = true;
    if (!c.notes.empty()) object["notes"] = c.notes;
    WriteJson(out, object);
    return;
  }
  // An empty word as "", so that its line does not begin with a TAB as
  // only the lines of findings do.
  if (c.word.empty()) {
    out << "\"\"";
  } else {
    WriteVisible(out, c.word);
  }
  out << '\t' << words::KindName(c.kind);
  const bool known = !c.parts.empty() && std::all_of(c.parts.begin(), c.parts.end(),
                                                     [](const words::Piece& p) { return !p.gismu.empty(); });
  if (!c.parts.empty()) {
    out << '\t';
    bool first = true;
    for (const words::Piece& p : c.parts) {
      out << (first ? "" : " ") << (p.pauseBefore ? "." : "") << p.text;
      first = false;
    }
  }
  if (known && c.kind != words::Kind::CmavoCompound) {
    out << '\t';
    WriteJoined(out, c.parts, " + ", [](const words::Piece& p) -> const std::string& { return p.keyword; });
    out << '\t';
    WriteJoined(out, c.parts, " + ", [](const words::Piece& p) -> const std::string& { return p.gismu; });
  }
  out << '\n';
  for (const words::Problem& p : c.problems) {
    out << "\tproblem\t" << p.rule << '\t';
    WriteVisible(out, p.message);
    out << '\n';
  }
  if (!c.mended.empty()) out << "\tmended\t" << c.mended << '\t' << words::KindName(c.mendedKind) << '\n';
  if (!c.canonical) out << "\tcanonical\t" << c.canonicalForm << '\n';
  if (c.kind == words::Kind::Lujvo && c.score != 0) out << "\tscore\t" << c.score << '\n';
  if (!c.best.empty()) out << "\tbest\t" << c.best << '\t' << c.bestScore << '\n';
  if (!c.words.empty()) {
    out << "\twords\t";
    WriteJoined(out, c.words, " + ", [](const std::string& w) -> const std::string& { return w; });
    out << '\n';
  }
  if (!c.rafsiOf.empty()) out << "\trafsi of\t" << c.rafsiOf << '\n';
  for (const std::string& note : c.notes) {
    out << "\tnote\t";
    WriteVisible(out, note);
    out << '\n';
  }
}

void WriteCheckError(Output& out, Style style, std::string_view word, const words::Error& error) {
  if (style == Style::Json) {
    WriteJson(out, Json{{"word", word}, {"error", error.message}});
  } else {
    WriteVisible(out, word);
    out << "\terror\t";
    WriteVisible(out, error.message);
    out << '\n';
  }
}

void WriteRanking(Output& out, Style style, const words::Ranking& ranking, const GivenTanru& given,
                  bool marked) {
  if (style == Style::Json) {
    Json tanru = Json::array();
    for (std::string_view word : given.words) tanru.push_back(word);
    Json keywords = Json::array();
    Json gismu = Json::array();
    for (const words::Entry& entry : ranking.tanru) {
      keywords.push_back(entry.keyword);
      gismu.push_back(entry.gismu);
    }
    Json lujvo = Json::array();
    for (const words::Lujvo& l : ranking.lujvo) {
      Json one{{"word", l.word}, {"score", l.score}};
      one.update(PartsJson(l.parts));
      one["terms"] = TermsJson(l.terms);
      if (marked) AddMark(one, l);
      lujvo.push_back(std::move(one));
    }
    WriteJson(out, Json{{"tanru", tanru},
                        {"keywords", keywords},
                        {"gismu", gismu},
                        {"count", ranking.formed},
                        {"lujvo", lujvo}});
    return;
  }
  out << "# " << ranking.formed;
  if (!given.echo.empty()) {
    out << '\t';
    WriteVisible(out, given.echo);
  }
  out << '\n';
  for (const words::Lujvo& l : ranking.lujvo) {
    WriteVisible(out, l.word);
    out << '\t' << l.score;
    if (style == Style::Explain) WriteExplained(out, l);
    if (marked) WriteMark(out, style, l);
    out << '\n';
  }
}

void WriteMakeError(Output& out, Style style, const GivenTanru& given, const words::Error& error) {
  if (style == Style::Json) {
    Json words = Json::array();
    for (std::string_view word : given.words) words.push_back(word);
    WriteJson(out, Json{{"tanru", words}, {"error", error.message}});
  } else {
    out << "# error\t";
    WriteVisible(out, error.message);
    if (!given.echo.empty()) {
      out << '\t';
      WriteVisible(out, given.echo);
    }
    out << '\n';
  }
}

void WriteRankedWords(Output& out, const words::RankedWords& ranked, std::string_view echo) {
  out << "# " << ranked.formed;
  if (!echo.empty()) {
    out << '\t';
    WriteVisible(out, echo);
  }
  out << '\n';
  for (const words::RankedWords::Word& w : ranked.words) {
    const std::string_view word = ranked.Text(w);
    // Each line put together in place: the word, a tab, the score, a newline.
    if (word.size() + 13 > Output::MaxRoom) {
      WriteVisible(out, word);
      out << '\t' << w.score << '\n';
      continue;
    }
    char* at = out.Room(word.size() + 13);
    at = std::copy(word.begin(), word.end(), at);
    *at++ = '\t';
    at = Output::Decimal(at, w.score);
    *at++ = '\n';
    out.Wrote(at);
  }
}

namespace {

[[gnu::cold]] Json GlossJson(const words::Gloss& g) {
  if (g.cmavo) {
    return Json{{"kind", "cmavo"},
                {"selmaho", g.selmaho},
                {"gloss", g.keyword},
                {"definition", g.definition},
                {"notes", g.notes}};
  }
  return Json{{"kind", "gismu"},
              {"keyword", g.keyword},
              {"hint", g.hint},
              {"definition", g.definition},
              {"notes", g.notes}};
}

// "gismu<TAB>dog<TAB>x1 is a dog ..." or "cmavo<TAB>GLOSS<TAB>DEFINITION<TAB>SE"
[[gnu::cold]] void WriteGloss(Output& out, const words::Gloss& g) {
  out << (g.cmavo ? "cmavo" : "gismu") << '\t';
  WriteVisible(out, g.keyword);
  out << '\t';
  WriteVisible(out, g.definition);
  if (g.cmavo) {
    out << '\t';
    WriteVisible(out, g.selmaho);
  }
}

}  // namespace

[[gnu::cold]] void WriteDefinition(Output& out, Style style, const words::Definition& d) {
  if (style == Style::Json) {
    Json object{{"word", d.word}};
    if (d.gloss) {
      object.update(GlossJson(*d.gloss));
      object["rafsi"] = d.rafsi;
    }
    if (!d.listings.empty() || d.split) {
      object["lujvo"] = Json{{"listed", !d.listings.empty()}, {"listings", ListingsJson(d.listings)}};
    }
    if (d.split) {
      Json parts = Json::array();
      for (std::size_t i = 0; i < d.split->tanru.size(); ++i) {
        const words::Part& part = d.split->lujvo.parts.at(i);
        Json one{{"rafsi", part.rafsi},
                 {"form", std::string(part.form.name)},
                 {"hyphen", part.hyphen},
                 {"word", d.split->tanru[i].gismu}};
        if (d.parts.at(i)) {
          one.update(GlossJson(*d.parts[i]));
        } else {
          one["keyword"] = d.split->tanru[i].keyword;
        }
        parts.push_back(std::move(one));
      }
      object["lujvo"]["parts"] = std::move(parts);
    }
    WriteJson(out, object);
    return;
  }
  if (d.gloss) {
    WriteVisible(out, d.word);
    out << '\t';
    WriteGloss(out, *d.gloss);
    out << '\t';
    WriteJoined(out, d.rafsi, " ", [](const std::string& r) -> const std::string& { return r; });
    out << '\n';
  }
  for (const words::Listing& l : d.listings) {
    WriteVisible(out, d.word);
    out << "\tlujvo\t";
    WriteVisible(out, l.tanru);
    out << '\t';
    WriteVisible(out, l.definition);
    out << '\t';
    WriteVisible(out, words::ShowPlaces(l));
    out << '\n';
  }
  if (!d.split) return;
  if (d.listings.empty()) {
    WriteVisible(out, d.word);
    out << "\tunlisted lujvo\t";
    WriteJoined(out, d.split->tanru, "+",
                [](const words::Entry& e) -> const std::string& { return e.gismu; });
    out << '\n';
  }
  for (std::size_t i = 0; i < d.split->tanru.size(); ++i) {
    const words::Entry& entry = d.split->tanru[i];
    WriteVisible(out, d.word);
    out << '\t';
    WriteVisible(out, d.split->lujvo.parts.at(i).rafsi);
    out << '\t';
    WriteVisible(out, entry.gismu);
    out << '\t';
    if (d.parts.at(i)) {
      WriteGloss(out, *d.parts[i]);
    } else {
      out << "word\t";
      WriteVisible(out, entry.keyword);
      out << '\t';  // the glossary lacks it: the dictionary's keyword
    }
    out << '\n';
  }
}

[[gnu::cold]] void WriteDefineError(Output& out, Style style, std::string_view word,
                                    const words::Error& error) {
  WriteSplitError(out, style, word, error);
}

[[gnu::cold]] void WriteScoreReasons(Output& out) {
  out << "# The score: higher is better.  It is 32500 minus the lujvo score of The\n"
         "# Complete Lojban Language, where lower is better, so both rank alike.  Each\n"
         "# term outweighs those after it unless they differ ten times as much:\n"
         "# length: 1000 for each character short of 32: shorter lujvo first, above all\n"
         "# apostrophes: 500 for each, so that an apostrophe weighs half a letter\n"
         "# hyphens: 100 for each of 5 hyphens not used: then fewer hyphens\n"
         "# rafsi forms: 10 a point of each rafsi's form: then the more pleasing rafsi\n"
         "#  ";
  // The forms from the most pleasing down.
  for (int weight = 8; weight >= 1; --weight) {
    for (const words::FormScoring& form : words::ScoredForms()) {
      if (form.weight == weight) out << ' ' << form.form.name << ' ' << form.weight;
    }
  }
  out << "\n"
         "# vowels: 1 for each vowel, y not counted: last, more vowels\n";
}

}  // namespace kv::cli
