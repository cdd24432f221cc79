/*
 * Answers the page's requests about lojban words by joining the word engine's results with the
 * glossary's. Open loads the data and prepares the entry list, the listed lujvo and the rafsi
 * table once; the other methods then write their answer into the shared out_ and return a
 * reference to it. That text lasts until the next such call, so the caller must copy it or use it
 * up first. split_, ranking_ and tanru_ are reused in the same way, so calls on one engine must
 * not overlap.
 */
#include "web/page_engine.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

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
    // Changes ASCII capitals alone; apostrophes and other bytes pass through.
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
  // Leaves the object open, so Make can add "listed" after these members.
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

// The best lujvo of a word's tanru, or null when the word is that one.
void WriteBest(JsonText& json, const std::string& best, int score) {
  json.Key("best");
  // An empty word is the sign that there is no better lujvo; the score is then not written.
  if (best.empty()) {
    json.Null();
  } else {
    json.BeginObject().Key("word").String(best).Key("score").Number(score).EndObject();
  }
}

void WriteTexts(JsonText& json, std::string_view name, const std::vector<std::string>& texts) {
  json.Key(name).BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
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
  // One plus anywhere makes plus the sole separator: "a b+c" gives "a b" and "c". Empty pieces are
  // then kept, so "a++b" gives three words with an empty one in the middle, while runs of blanks
  // without a plus give no empty words. The results are views into text, which must outlive them.
  const bool byPlus = text.find('+') != std::string_view::npos;
  for (;;) {
    // When no separator is left, end is npos and substr takes all the rest as the last word.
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
  // The path is put in front here and for the loader below; the glossary's error is passed on as
  // it stands.
  if (!engine) return words::Error{dictionaryPath + ": " + engine.Failure().message};
  // The entries again, for completing what is typed: the surface gives the
  // words of a tanru, not the whole dictionary.
  Dictionary dictionary;
  DiskTextFile file;
  // A value here means failure, and it may be an empty message, which is replaced by a general
  // one.
  if (const std::optional<std::string> error =
          LoadDictionary(dictionary, DictionaryCapacity, file, dictionaryPath)) {
    return words::Error{dictionaryPath + ": " + (error->empty() ? "cannot be read" : *error)};
  }
  GlossaryReading reading = ReadGlossaryFile(glossaryPath);
  if (!reading.glossary) return words::Error{reading.error};
  std::string entries = EntriesJson(dictionary);
  std::string listed = ListedJson(*reading.glossary);
  std::vector<WordRafsi> rafsi;
  // Built once here, with the words already in small letters, so that Define can compare them
  // directly.
  const std::span<const words::FormScoring> forms = words::ScoredForms();
  for (const GismuEntry& entry : dictionary.Entries) {
    WordRafsi& word = rafsi.emplace_back();
    word.word = Lower(TrimBlanks(entry.Gismu.view()));
    // Slots count from 1 up to and including RafsiSlotCount.
    for (int slot = 1; slot <= RafsiSlotCount; ++slot) {
      if (!SlotHoldsRafsi(entry.Rafsi[slot])) continue;
      const int code = entry.Form[slot];
      words::Part& part = word.rafsi.emplace_back();
      part.rafsi = Lower(TrimBlanks(entry.Rafsi[slot].view()));
      // Form codes count from 1 while the span counts from 0, so code 1 takes forms[0]. A code
      // outside the range leaves the part's default form instead of reading past the span.
      if (code >= 1 && code <= static_cast<int>(forms.size())) part.form = forms[code - 1].form;
    }
  }
  // entries and listed are both strings, so the compiler would not notice if they were swapped.
  return PageEngine(std::move(engine).Value(), std::move(*reading.glossary), std::move(entries),
                    std::move(listed), std::move(rafsi));
}

const std::string& PageEngine::Split(std::string_view word) {
  // Making the writer empties out_, so the word must not be a view into an earlier answer.
  JsonText json(out_);
  json.BeginObject().Key("word").String(TrimBlanks(word));
  // split_ is read even after an error: its kind and parts decide below whether the word counts as
  // refused.
  const std::optional<words::Error> error = engine_.Split(word, split_);
  // A name made of rafsi is read back into them, as the CLI does, and said to be a name.
  if (error && !(split_.kind == words::Kind::Cmevla && !split_.lujvo.parts.empty())) {
    // A refusal ends the object here, with the word, the error and the kind but no lujvo or tanru.
    json.Key("error").String(words::RefusalMessage(*error, split_));
    json.Key("kind").String(words::KindName(split_.kind)).EndObject();
    return out_;
  }
  json.Key("kind").String(words::KindName(split_.kind)).Key("lujvo").BeginObject();
  WriteLujvo(json, split_.lujvo);
  json.EndObject().Key("tanru");
  WriteTanru(json, split_.tanru);
  // Looks up the word as the engine left it in split_, not as it was typed.
  json.Key("listed").Bool(glossary_.ListsLujvo(split_.word));
  json.Key("canonical").Bool(split_.canonical).Key("canonicalForm").String(split_.canonicalForm);
  WriteBest(json, split_.best, split_.bestScore);
  WriteTexts(json, "notes", split_.notes);
  json.EndObject();
  return out_;
}

const std::string& PageEngine::Check(std::string_view word) {
  JsonText json(out_);
  const std::string_view typed = TrimBlanks(word);
  json.BeginObject().Key("word").String(typed);
  // A failure here gives a short answer with just the word and the error. Rule breaches the engine
  // found in a word come back in a successful result, as its problems.
  const words::Result<words::Checked> checked = engine_.Check(typed);
  if (!checked) {
    json.Key("error").String(checked.Failure().message).EndObject();
    return out_;
  }
  const words::Checked& c = checked.Value();
  json.Key("letters").String(c.letters).Key("kind").String(words::KindName(c.kind)).Key("parts").BeginArray();
  for (const words::Piece& p : c.parts) {
    json.BeginObject()
        .Key("text")
        .String(p.text)
        .Key("shape")
        .String(p.shape)
        .Key("hyphen")
        .String(p.hyphen)
        .Key("gismu")
        .String(p.gismu)
        .Key("keyword")
        .String(p.keyword)
        .Key("pauseBefore")
        .Bool(p.pauseBefore)
        .EndObject();
  }
  json.EndArray().Key("problems").BeginArray();
  for (const words::Problem& p : c.problems) {
    json.BeginObject().Key("rule").String(p.rule).Key("message").String(p.message).Key("position");
    // A problem of the word as a whole has no single place, so its position is null rather than 0,
    // which could be taken for a real position.
    if (p.whole) {
      json.Null();
    } else {
      json.Number(static_cast<long long>(p.position));
    }
    json.EndObject();
  }
  json.EndArray().Key("mended").String(c.mended);
  // Without a mended word its kind means nothing, so the member is written as an empty string and
  // the page still finds the key.
  json.Key("mendedKind").String(c.mended.empty() ? std::string_view() : words::KindName(c.mendedKind));
  WriteTexts(json, "words", c.words);
  json.Key("canonical").Bool(c.canonical).Key("canonicalForm").String(c.canonicalForm);
  json.Key("score").Number(c.score);
  WriteBest(json, c.best, c.bestScore);
  json.Key("rafsiOf").String(c.rafsiOf).Key("experimental").Bool(c.experimental);
  WriteTexts(json, "notes", c.notes);
  json.EndObject();
  return out_;
}

const std::string& PageEngine::Make(std::string_view tanru, std::size_t list, bool cmevla) {
  JsonText json(out_);
  json.BeginObject()
      .Key("input")
      .String(TrimBlanks(tanru))
      .Key("cmevla")
      .Bool(cmevla)
      .Key("given")
      .BeginArray();
  // tanru_ holds views into the caller's text, so it is filled afresh before each engine_.Make and
  // must not be read after this call returns.
  tanru_ = WordsOfTanru(tanru);
  // Written before the engine runs, so an error answer also shows how the input was cut into
  // words.
  for (const std::string_view given : tanru_) json.String(given);
  json.EndArray();
  const words::MakeOptions options{.list = list, .cmevla = cmevla};
  if (const std::optional<words::Error> error = engine_.Make(tanru_, ranking_, options)) {
    json.Key("error").String(error->message).EndObject();
    return out_;
  }
  json.Key("tanru");
  WriteTanru(json, ranking_.tanru);
  // The count goes out twice because a JavaScript number is exact only up to 2^53:
  // 9007199254740993 would be read as 9007199254740992, while the text keeps every digit.
  json.Key("formed").Unsigned(ranking_.formed).Key("formedText").String(std::to_string(ranking_.formed));
  json.Key("lujvo").BeginArray();
  for (const words::Lujvo& lujvo : ranking_.lujvo) {
    json.BeginObject();
    WriteLujvo(json, lujvo);
    json.Key("listed").Bool(glossary_.ListsLujvo(lujvo.word)).EndObject();
  }
  json.EndArray().EndObject();
  return out_;
}

// Writes plain lines, not JSON: word, score and number formed, parted by tabs, or "error" and the
// message. Each input line gives one output line, so the caller can match them by position.
const std::string& PageEngine::MakeMany(std::string_view lines) {
  // No JsonText is made here to empty the string, so it is done by hand.
  out_.clear();
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    // A newline at the very end starts no further line: "a\n" gives one line of output, "a\n\nb"
    // three.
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
    // Stands outside the test for blanks, because a blank line must still give its line of output.
    out_ += '\n';
  }
  return out_;
}

const std::string& PageEngine::Define(std::string_view word) {
  const std::string_view typed = TrimBlanks(word);
  JsonText json(out_);
  json.BeginObject().Key("word").String(typed).Key("gloss");
  // The gloss, the lujvo and the rafsi are looked up independently. A word found nowhere is no
  // error: it gives null and two empty arrays.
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
  json.EndArray().Key("rafsi").BeginArray();
  // The table holds small letters without a leading dot, so ".KLAMA" is looked up as "klama". One
  // dot is removed, and the glossary lookups above get the word as typed.
  const std::string lower = Lower(typed.starts_with('.') ? typed.substr(1) : typed);
  for (const WordRafsi& entry : rafsi_) {
    if (entry.word != lower) continue;
    for (const words::Part& part : entry.rafsi) {
      json.BeginObject().Key("rafsi").String(part.rafsi).Key("form").String(part.form.name).EndObject();
    }
    // The first entry with this word ends the search, even if it has no rafsi; a later duplicate
    // would not be reached.
    break;
  }
  json.EndArray().EndObject();
  return out_;
}

}  // namespace kv::web
