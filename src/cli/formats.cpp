#include "cli/formats.h"

#include <string>

#include "base/visible_text.h"
#include "cli/json_writer.h"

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

// Words typed in code page 437 need not be UTF-8; in JSON such bytes become U+FFFD.
void WritePartsJson(JsonWriter& json, const std::vector<words::Part>& parts) {
  json.Key("rafsi").Strings(parts, [](const words::Part& p) -> std::string_view { return p.rafsi; });
  json.Key("forms").Strings(parts, [](const words::Part& p) { return p.form.name; });
  json.Key("hyphens").Strings(parts, [](const words::Part& p) -> std::string_view { return p.hyphen; });
}

void WriteTermsJson(JsonWriter& json, const words::ScoreTerms& t) {
  auto term = [&json](std::string_view name, const words::Term& one) {
    json.Key(name).BeginObject().Key("count").Number(one.count).Key("points").Number(one.points).EndObject();
  };
  json.BeginObject();
  term("length", t.length);
  term("apostrophes", t.apostrophes);
  term("hyphens", t.hyphens);
  term("rafsi forms", t.rafsiForms);
  term("vowels", t.vowels);
  json.EndObject();
}

void WriteTanruJson(JsonWriter& json, const std::vector<words::Entry>& tanru) {
  json.Key("keywords").Strings(tanru, [](const words::Entry& e) -> std::string_view { return e.keyword; });
  json.Key("gismu").Strings(tanru, [](const words::Entry& e) -> std::string_view { return e.gismu; });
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
    JsonWriter json(out);
    json.BeginObject().Key("word").String(word);
    if (!split.lujvo.parts.empty()) WritePartsJson(json, split.lujvo.parts);
    WriteTanruJson(json, split.tanru);
    json.Key("score").Number(split.lujvo.score).EndObject().EndLine();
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
    JsonWriter(out)
        .BeginObject()
        .Key("word")
        .String(word)
        .Key("error")
        .String(error.message)
        .EndObject()
        .EndLine();
  } else {
    WriteVisible(out, word);
    out << "\terror\t";
    WriteVisible(out, error.message);
    out << '\n';
  }
}

void WriteRanking(Output& out, Style style, const words::Ranking& ranking) {
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject();
    WriteTanruJson(json, ranking.tanru);
    json.Key("count").Number(ranking.formed).Key("lujvo").BeginArray();
    for (const words::Lujvo& l : ranking.lujvo) {
      json.BeginObject().Key("word").String(l.word).Key("score").Number(l.score);
      WritePartsJson(json, l.parts);
      json.Key("terms");
      WriteTermsJson(json, l.terms);
      json.EndObject();
    }
    json.EndArray().EndObject().EndLine();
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
    JsonWriter json(out);
    json.BeginObject().Key("tanru").Strings(words, [](std::string_view w) { return w; });
    json.Key("error").String(error.message).EndObject().EndLine();
  } else {
    out << "# error\t";
    WriteVisible(out, error.message);
    out << '\n';
  }
}

}  // namespace kv::cli
