#include "cli/formats.h"

#include <nlohmann/json.hpp>
#include <string>

#include "base/visible_text.h"

namespace kv::cli {

namespace {

using Json = nlohmann::ordered_json;

void WriteJson(Output& out, const Json& object) {
  // Words typed in code page 437 need not be UTF-8; such bytes become U+FFFD.
  out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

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

// Each text of the list joined by the separator.
template <typename List, typename Text>
void WriteJoined(Output& out, const List& list, std::string_view separator, Text text) {
  bool first = true;
  for (const auto& item : list) {
    if (!first) out << separator;
    WriteVisible(out, text(item));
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
    WriteVisible(out, part.rafsi);
    out << '(' << part.form.name << ')';
    if (!part.hyphen.empty()) {
      out << ' ';
      WriteVisible(out, part.hyphen);
    }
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
  out << '\n';
}

void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error) {
  if (style == Style::Json) {
    WriteJson(out, Json{{"word", word}, {"error", error.message}});
  } else {
    WriteVisible(out, word);
    out << "\terror\t";
    WriteVisible(out, error.message);
    out << '\n';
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
    WriteVisible(out, l.word);
    out << '\t' << l.score;
    if (style == Style::Explain) {
      out << '\t';
      WriteParts(out, l.parts);
      out << '\t';
      WriteTerms(out, l.terms);
    }
    out << '\n';
  }
}

void WriteMakeError(Output& out, Style style, std::span<const std::string_view> words,
                    const words::Error& error) {
  if (style == Style::Json) {
    Json given = Json::array();
    for (std::string_view word : words) given.push_back(word);
    WriteJson(out, Json{{"tanru", given}, {"error", error.message}});
  } else {
    out << "# error\t";
    WriteVisible(out, error.message);
    out << '\n';
  }
}

}  // namespace kv::cli
