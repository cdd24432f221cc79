#include "web/page_engine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/text_utils.h"
#include "lexicon/dictionary.h"
#include "lexicon/dictionary_loader.h"
#include "platform/text_file.h"
#include "web/json_text.h"

namespace kv::web {

namespace {

// The dictionary keeps gismu in capitals; lojban is written in small letters.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

void WriteTanru(JsonText& json, const std::vector<words::Entry>& tanru) {
  json.BeginArray();
  for (const words::Entry& entry : tanru) {
    json.BeginObject().Key("keyword").String(entry.keyword).Key("gismu").String(entry.gismu).EndObject();
  }
  json.EndArray();
}

void WriteTerm(JsonText& json, std::string_view name, const words::Term& term) {
  json.Key(name).BeginObject().Key("count").Number(term.count).Key("points").Number(term.points).EndObject();
}

// The lujvo's members, inside an object the caller has begun.
void WriteLujvo(JsonText& json, const words::Lujvo& lujvo) {
  json.Key("word").String(lujvo.word).Key("score").Number(lujvo.score).Key("parts").BeginArray();
  for (const words::Part& part : lujvo.parts) {
    json.BeginObject()
        .Key("rafsi")
        .String(part.rafsi)
        .Key("form")
        .String(part.form.name)
        .Key("hyphen")
        .String(part.hyphen)
        .EndObject();
  }
  json.EndArray().Key("terms").BeginObject();
  WriteTerm(json, "length", lujvo.terms.length);
  WriteTerm(json, "apostrophes", lujvo.terms.apostrophes);
  WriteTerm(json, "hyphens", lujvo.terms.hyphens);
  WriteTerm(json, "rafsiForms", lujvo.terms.rafsiForms);
  WriteTerm(json, "vowels", lujvo.terms.vowels);
  json.EndObject();
}

std::string EntriesJson(const Dictionary& dictionary) {
  std::string out;
  JsonText json(out);
  json.BeginArray();
  for (const GismuEntry& entry : dictionary.Entries) {
    json.BeginObject()
        .Key("keyword")
        .String(TrimBlanks(entry.Keyword.view()))
        .Key("gismu")
        .String(Lower(TrimBlanks(entry.Gismu.view())))
        .EndObject();
  }
  json.EndArray();
  return out;
}

std::string ListedJson(const Glossary& glossary) {
  std::string out;
  JsonText json(out);
  json.BeginArray();
  for (const std::string_view word : glossary.ListedLujvo()) json.String(word);
  json.EndArray();
  return out;
}

}  // namespace

std::vector<std::string_view> WordsOfTanru(std::string_view text) {
  std::vector<std::string_view> words;
  const bool byPlus = text.find('+') != std::string_view::npos;
  for (;;) {
    const std::size_t end = byPlus ? text.find('+') : text.find_first_of(" \t");
    const std::string_view word = TrimBlanks(text.substr(0, end));
    if (byPlus || !word.empty()) words.push_back(word);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

words::Result<PageEngine> PageEngine::Open(const std::string& dictionaryPath,
                                           const std::string& glossaryPath) {
  words::Result<words::Engine> engine = words::Engine::Open(dictionaryPath);
  if (!engine) return words::Error{dictionaryPath + ": " + engine.Failure().message};
  // The entries again, for completing what is typed: the surface gives the
  // words of a tanru, not the whole dictionary.
  Dictionary dictionary;
  DiskTextFile file;
  if (const std::optional<std::string> error =
          LoadDictionary(dictionary, DictionaryCapacity, file, dictionaryPath)) {
    return words::Error{dictionaryPath + ": " + (error->empty() ? "cannot be read" : *error)};
  }
  GlossaryReading reading = ReadGlossaryFile(glossaryPath);
  if (!reading.glossary) return words::Error{reading.error};
  std::string entries = EntriesJson(dictionary);
  std::string listed = ListedJson(*reading.glossary);
  return PageEngine(std::move(engine).Value(), std::move(*reading.glossary), std::move(entries),
                    std::move(listed));
}

const std::string& PageEngine::Split(std::string_view word) {
  JsonText json(out_);
  json.BeginObject().Key("word").String(TrimBlanks(word));
  const std::optional<words::Error> error = engine_.Split(word, split_);
  // A name made of rafsi is read back into them, as the CLI does, and said to be a name.
  if (error && !(split_.kind == words::Kind::Cmevla && !split_.lujvo.parts.empty())) {
    json.Key("error").String(words::RefusalMessage(*error, split_)).EndObject();
    return out_;
  }
  json.Key("lujvo").BeginObject();
  WriteLujvo(json, split_.lujvo);
  json.EndObject().Key("tanru");
  WriteTanru(json, split_.tanru);
  json.Key("listed").Bool(glossary_.ListsLujvo(split_.word)).EndObject();
  return out_;
}

const std::string& PageEngine::Make(std::string_view tanru) {
  JsonText json(out_);
  json.BeginObject().Key("input").String(TrimBlanks(tanru));
  tanru_ = WordsOfTanru(tanru);
  if (const std::optional<words::Error> error = engine_.Make(tanru_, ranking_)) {
    json.Key("error").String(error->message).EndObject();
    return out_;
  }
  json.Key("tanru");
  WriteTanru(json, ranking_.tanru);
  // A count past what a signed number holds stays at its largest.
  const auto formed = static_cast<long long>(std::min<std::uint64_t>(ranking_.formed, INT64_MAX));
  json.Key("formed").Number(formed).Key("lujvo").BeginArray();
  for (const words::Lujvo& lujvo : ranking_.lujvo) {
    json.BeginObject();
    WriteLujvo(json, lujvo);
    json.Key("listed").Bool(glossary_.ListsLujvo(lujvo.word)).EndObject();
  }
  json.EndArray().EndObject();
  return out_;
}

const std::string& PageEngine::MakeMany(std::string_view lines) {
  out_.clear();
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    if (!TrimBlanks(line).empty()) {
      tanru_ = WordsOfTanru(line);
      if (const std::optional<words::Error> error = engine_.Make(tanru_, ranking_)) {
        out_ += "error\t";
        out_ += error->message;
      } else if (!ranking_.lujvo.empty()) {
        const words::Lujvo& best = ranking_.lujvo.front();
        out_ += best.word;
        out_ += '\t';
        out_ += std::to_string(best.score);
        out_ += '\t';
        out_ += std::to_string(ranking_.formed);
      }
    }
    out_ += '\n';
  }
  return out_;
}

const std::string& PageEngine::Define(std::string_view word) {
  const std::string_view typed = TrimBlanks(word);
  JsonText json(out_);
  json.BeginObject().Key("word").String(typed).Key("gloss");
  if (const std::optional<WordGloss> gloss = glossary_.FindWord(typed)) {
    json.BeginObject()
        .Key("kind")
        .String(gloss->IsCmavo ? "cmavo" : "gismu")
        .Key("word")
        .String(gloss->Word)
        .Key("keyword")
        .String(gloss->Keyword)
        .Key("hint")
        .String(gloss->Hint)
        .Key("selmaho")
        .String(gloss->Selmaho)
        .Key("definition")
        .String(gloss->Definition)
        .Key("notes")
        .String(gloss->Notes)
        .EndObject();
  } else {
    json.Null();
  }
  json.Key("lujvo").BeginArray();
  for (const LujvoGloss& lujvo : glossary_.FindLujvo(typed)) {
    json.BeginObject()
        .Key("tanru")
        .String(lujvo.Tanru)
        .Key("definition")
        .String(lujvo.Definition)
        .Key("places")
        .String(lujvo.Places)
        .EndObject();
  }
  json.EndArray().EndObject();
  return out_;
}

}  // namespace kv::web
