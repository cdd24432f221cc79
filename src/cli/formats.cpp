#include "cli/formats.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/text_utils.h"

namespace kv::cli {

namespace {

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
    out << std::string_view(text(item));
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
  for (const std::string& note : notes) out << word << "\tnote\t" << note << '\n';
}

}  // namespace

void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split) {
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
    AddVerdict(object, split.kind, split.canonical, split.canonicalForm, split.best, split.bestScore,
               split.notes);
    WriteJson(out, object);
    return;
  }
  out << word << '\t';
  WriteJoined(out, split.lujvo.parts, " ",
              [](const words::Part& p) -> const std::string& { return p.rafsi; });
  out << '\t';
  WriteJoined(out, split.tanru, " + ", [](const words::Entry& e) -> const std::string& { return e.keyword; });
  out << '\t';
  WriteJoined(out, split.tanru, " + ", [](const words::Entry& e) -> const std::string& { return e.gismu; });
  out << '\n';
  WriteNotes(out, word, split.notes);
}

void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error,
                     const words::SplitWord& refused) {
  // A word of another kind is named for what it is.
  std::string message = error.message;
  const bool otherKind = refused.kind != words::Kind::NotAWord && refused.kind != words::Kind::Lujvo;
  // The engine names a lone rafsi itself; the translate mode's messages do not say what a word is.
  if (otherKind && !message.starts_with(Quoted(refused.letters) + " is ")) {
    message =
        Quoted(refused.letters) + " is " + std::string(words::KindPhrase(refused.kind)) + ", not a lujvo";
    if (!refused.rafsiOf.empty()) {
      message += ", and a rafsi of " + refused.rafsiOf + ": a lujvo has two rafsi or more";
    }
  }
  if (style == Style::Json) {
    Json object{{"word", word}, {"error", message}};
    if (otherKind) object["kind"] = words::KindName(refused.kind);
    WriteJson(out, object);
  } else {
    out << word << "\terror\t" << message << '\n';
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
  out << c.word << '\t' << words::KindName(c.kind);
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
  for (const words::Problem& p : c.problems) out << "\tproblem\t" << p.rule << '\t' << p.message << '\n';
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
  for (const std::string& note : c.notes) out << "\tnote\t" << note << '\n';
}

void WriteCheckError(Output& out, Style style, std::string_view word, const words::Error& error) {
  if (style == Style::Json) {
    WriteJson(out, Json{{"word", word}, {"error", error.message}});
  } else {
    out << word << "\terror\t" << error.message << '\n';
  }
}

void WriteRanking(Output& out, Style style, const words::Ranking& ranking) {
  if (style == Style::Json) {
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
      lujvo.push_back(std::move(one));
    }
    WriteJson(out,
              Json{{"keywords", keywords}, {"gismu", gismu}, {"count", ranking.formed}, {"lujvo", lujvo}});
    return;
  }
  out << "# " << ranking.formed << '\n';
  for (const words::Lujvo& l : ranking.lujvo) {
    out << l.word << '\t' << l.score;
    if (style == Style::Explain) {
      out << '\t';
      WriteParts(out, l.parts);
      out << '\t';
      WriteTerms(out, l.terms);
    }
    out << '\n';
  }
}

void WriteRankedWords(Output& out, const words::RankedWords& ranked) {
  out << "# " << ranked.formed << '\n';
  for (const words::RankedWords::Word& w : ranked.words) {
    const std::string_view word = ranked.Text(w);
    // Each line put together in place: the word, a tab, the score, a newline.
    if (word.size() + 13 > Output::MaxRoom) {
      out << word << '\t' << w.score << '\n';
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

void WriteMakeError(Output& out, Style style, std::span<const std::string_view> words,
                    const words::Error& error) {
  if (style == Style::Json) {
    Json given = Json::array();
    for (std::string_view word : words) given.push_back(word);
    WriteJson(out, Json{{"tanru", given}, {"error", error.message}});
  } else {
    out << "# error\t" << error.message << '\n';
  }
}

}  // namespace kv::cli
