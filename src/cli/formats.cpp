/*
 * Puts the results of splitting, checking, making and defining words on an Output as lines. A
 * writer given a style either builds one JSON object through a JsonWriter and ends its line, or
 * writes tab-separated columns straight out, with Explain adding to those columns. WriteVisible
 * escapes control bytes on the text side, while the JsonWriter does the quoting on the JSON side.
 * The lines of a ranking, which can be many, are first put together in one piece, with a slower
 * general way for those that do not fit it.
 */
#include "cli/formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "base/visible_text.h"
#include "cli/json_writer.h"

namespace kv::cli {

namespace {

// The bytes VisiblePrefix lets through at once.
constexpr std::array<bool, 256> ShownAsIs = [] {
  std::array<bool, 256> shown{};
  // The backslash and the bytes from 0x80 up stay false. A short text holding one is not refused:
  // it goes on to WriteVisible's loop, where VisiblePrefix decides.
  for (std::size_t c = 0x20; c < 0x7F; ++c) shown[c] = c != '\\';
  return shown;
}();

// Text from outside (the input, the dictionary) with its control bytes
// escaped, so that the terminal that shows it takes none as a command.
void WriteVisible(Output& out, std::string_view text) {
  // Most texts are short and need no escape: copied in one piece.  (Longer
  // ones VisiblePrefix reads eight bytes at a step.)
  if (text.size() <= 16) {
    // These bytes count only once Wrote is called. If one of them is not plain, the copy is
    // abandoned and the loop below writes the text from its start, so nothing comes out twice.
    char* at = out.Room(text.size());
    bool plain = true;
    for (const char c : text) {
      plain &= ShownAsIs[static_cast<unsigned char>(c)];
      *at++ = c;
    }
    if (plain) {
      out.Wrote(at);
      return;
    }
  }
  // Each round writes a piece that needs no escape, then one escaped byte. A text of "ab", a BEL
  // and "c" gives the piece ab, the escaped BEL, then c, and ends at the break. Removing a byte
  // after each escape moves the loop on even when the piece is empty.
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
  // An empty list writes nothing, so a column made of one stays empty between its tabs. The
  // separator goes out as it is; just the items are escaped.
  bool first = true;
  for (const auto& item : list) {
    if (!first) out << separator;
    WriteVisible(out, std::string_view(text(item)));
    first = false;
  }
}

// In JSON, words typed in code page 437 need not be UTF-8: such bytes
// become U+FFFD (see WriteJsonString).
// (Lambdas, not functions: each its own type, so that Strings inlines it.)
constexpr auto RafsiOf = [](const words::Part& p) -> std::string_view { return p.rafsi; };
constexpr auto FormOf = [](const words::Part& p) -> std::string_view { return p.form.name; };
constexpr auto HyphenOf = [](const words::Part& p) -> std::string_view { return p.hyphen; };
constexpr auto KeywordOf = [](const words::Entry& e) -> std::string_view { return e.keyword; };
constexpr auto GismuOf = [](const words::Entry& e) -> std::string_view { return e.gismu; };
// For lists whose items are texts already.
constexpr auto Itself = [](std::string_view text) { return text; };

// Item i of each list is about part i, so a part without a hyphen still has its empty text in the
// last one. WriteLujvoMembers writes the same keys in the same order: a change here belongs there
// too.
void WritePartsJson(JsonWriter& json, const std::vector<words::Part>& parts) {
  json.Key("rafsi").Strings(parts, RafsiOf);
  json.Key("forms").Strings(parts, FormOf);
  json.Key("hyphens").Strings(parts, HyphenOf);
}

// Parallel lists again: item i of both comes from entry i.
void WriteTanruJson(JsonWriter& json, const std::vector<words::Entry>& tanru) {
  json.Key("keywords").Strings(tanru, KeywordOf);
  json.Key("gismu").Strings(tanru, GismuOf);
}

// Ten numbers under keys of their own, written as a text line is, in one
// piece: as values one by one they would be most of a ranking's cost.
// Into at (TermsRoom bytes); where they end.
constexpr std::size_t TermsRoom = 320;  // the keys' 156 bytes and ten numbers of at most 11
char* PutTerms(char* at, const words::ScoreTerms& t) {
  // N counts the literal's closing NUL, so N - 1 bytes are copied. Nothing here checks the end of
  // the buffer: TermsRoom must leave room for any key added.
  auto put = [&at]<std::size_t N>(const char(&fragment)[N]) {
    std::memcpy(at, fragment, N - 1);
    at += N - 1;
  };
  // A count of 6 and 26000 points under the first head give {"length":{"count":6,"points":26000}.
  // That head also opens the outer object; the others begin with a comma instead.
  auto term = [&at, &put]<std::size_t N>(const char(&head)[N], const words::Term& one) {
    put(head);
    at = Output::Decimal(at, one.count);
    put(",\"points\":");
    at = Output::Decimal(at, one.points);
    put("}");
  };
  term("{\"length\":{\"count\":", t.length);
  term(",\"apostrophes\":{\"count\":", t.apostrophes);
  term(",\"hyphens\":{\"count\":", t.hyphens);
  term(",\"rafsi forms\":{\"count\":", t.rafsiForms);
  term(",\"vowels\":{\"count\":", t.vowels);
  // Closes the outer object, which the first head opened.
  put("}");
  return at;
}

void WriteTermsJson(JsonWriter& json, const words::ScoreTerms& t) {
  char text[TermsRoom];
  // The text is a finished value, so the caller must have written its key.
  json.Raw(std::string_view(text, static_cast<std::size_t>(PutTerms(text, t) - text)));
}

// A listed lujvo's word, score, parts and terms as members of its object,
// put together in one piece: false, with nothing written, when a text of
// them needs an escape or they do not fit the piece.
bool WriteLujvoMembers(JsonWriter& json, const words::Lujvo& l) {
  constexpr std::size_t Room = 1024;
  // The keys, the score and the terms.
  constexpr std::size_t Fixed = 80 + TermsRoom;
  // An upper bound, found before anything is copied. Besides the terms, Fixed holds the six keys
  // (54 bytes), the lists' brackets (6), the word's quotes (2) and a score of at most 11: 73 of
  // its 80.
  std::size_t bytes = Fixed + l.word.size();
  // The 9 are two quotes and a comma for each of a part's three texts: ger, CVC and y take 7 + 9 =
  // 16 bytes.
  for (const words::Part& p : l.parts) bytes += p.rafsi.size() + p.form.name.size() + p.hyphen.size() + 9;
  // The lambdas below copy without a check, so this test is what keeps them within text. With
  // Fixed at 400, the word and its parts may take 624 bytes.
  if (bytes > Room) return false;
  char text[Room];
  char* at = text;
  bool plain = true;
  auto put = [&at]<std::size_t N>(const char(&fragment)[N]) {
    std::memcpy(at, fragment, N - 1);
    at += N - 1;
  };
  // Goes on copying past a byte that needs an escape and only clears plain. Each byte takes one
  // place either way, so the bound above still holds.
  auto quoted = [&at, &plain](std::string_view value) {
    *at++ = '"';
    for (const char c : value) {
      plain &= PlainJsonBytes[static_cast<unsigned char>(c)];
      *at++ = c;
    }
    *at++ = '"';
  };
  auto list = [&at, &quoted, &l](auto field) {
    *at++ = '[';
    bool first = true;
    for (const words::Part& p : l.parts) {
      if (!first) *at++ = ',';
      first = false;
      quoted(field(p));
    }
    *at++ = ']';
  };
  put("\"word\":");
  quoted(l.word);
  put(",\"score\":");
  at = Output::Decimal(at, l.score);
  put(",\"rafsi\":");
  list(RafsiOf);
  put(",\"forms\":");
  list(FormOf);
  put(",\"hyphens\":");
  list(HyphenOf);
  // So far only the local buffer was filled. Returning here leaves json as it was, and the caller
  // can write the same members one by one.
  if (!plain) return false;
  put(",\"terms\":");
  at = PutTerms(at, l.terms);
  // The piece has neither braces nor a leading comma: the caller has begun the object and ends it.
  json.Members(std::string_view(text, static_cast<std::size_t>(at - text)));
  return true;
}

// {"word":WORD,"score":SCORE}
void WriteBestJson(JsonWriter& json, std::string_view word, int score) {
  // An object of its own, to stand as the value of a key the caller has written.
  json.BeginObject().Key("word").String(word).Key("score").Number(score).EndObject();
}

// "ger(CVC) y zda(CCV)"
void WriteParts(Output& out, const std::vector<words::Part>& parts) {
  bool first = true;
  for (const words::Part& part : parts) {
    if (!first) out << ' ';
    out << part.rafsi << '(' << part.form.name << ')';
    // A hyphen stands as an item of its own after its part. The space behind it comes with the
    // next part, so none trails at the end.
    if (!part.hyphen.empty()) out << ' ' << part.hyphen;
    first = false;
  }
}

// "length 6: 26000 + apostrophes 0: 0 + ... = 26622"
void WriteTerms(Output& out, const words::ScoreTerms& t) {
  // The total is added up from the five terms' points, not taken from the lujvo's score, so the
  // line shows its own sum.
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
[[gnu::cold]] void WriteListingsJson(JsonWriter& json, const std::vector<words::Listing>& listings) {
  // The array is begun even for an empty list: WriteDefinition relies on this to write [] for a
  // lujvo that is not listed.
  json.BeginArray();
  for (const words::Listing& l : listings) {
    json.BeginObject().Key("tanru").String(l.tanru).Key("definition").String(l.definition);
    json.Key("places").String(l.places);
    // One inner array for each place. The key is left out when there are none, so a reader must
    // not expect it beside every "places".
    if (!l.placesRead.empty()) {
      json.Key("places read").BeginArray();
      for (const std::vector<std::string>& place : l.placesRead) json.Strings(place, Itself);
      json.EndArray();
    }
    json.EndObject();
  }
  json.EndArray();
}

[[gnu::cold]] void WriteMarkJson(JsonWriter& json, const words::Lujvo& lujvo) {
  // Empty listings read as not listed, so this may be called only when they were looked up, which
  // the callers' marked stands for.
  json.Key("listed").Bool(!lujvo.listings.empty());
  if (!lujvo.listings.empty()) WriteListingsJson(json.Key("listings"), lujvo.listings);
}

// The last column of a marked line: "listed" or "unlisted"; explained, the
// list's definitions too.
[[gnu::cold]] void WriteMark(Output& out, Style style, const words::Lujvo& lujvo) {
  // The tab comes with the column, so an unmarked line does not end in an empty one.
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
  // The score is not among these columns: WriteSplit writes it just before, and WriteRanking has
  // it on its text lines in any case.
  out << '\t';
  WriteParts(out, lujvo.parts);
  out << '\t';
  WriteTerms(out, lujvo.terms);
}

// The findings a split adds to today's fields, for a word that is not a
// plain canonical lujvo.
void WriteVerdictJson(JsonWriter& json, const words::SplitWord& split) {
  // Each finding is tested by itself, so one word may get several. bestScore counts only beside a
  // best word, and canonicalForm only when the word itself is not canonical.
  if (split.kind != words::Kind::Lujvo) json.Key("kind").String(words::KindName(split.kind));
  if (!split.canonical) json.Key("canonical").Bool(false).Key("canonical form").String(split.canonicalForm);
  if (!split.best.empty()) WriteBestJson(json.Key("best"), split.best, split.bestScore);
  if (!split.notes.empty()) json.Key("notes").Strings(split.notes, Itself);
}

void WriteNotes(Output& out, std::string_view word, const std::vector<std::string>& notes) {
  // The word opens each note's line again, so that a line taken by itself still tells which word
  // it is about.
  for (const std::string& note : notes) {
    WriteVisible(out, word);
    out << "\tnote\t";
    WriteVisible(out, note);
    out << '\n';
  }
}

}  // namespace

// A text line has the word, the rafsi, the keywords and the gismu. Explain adds the score, the
// parts and the terms, which makes 7 columns; a mark comes last, as the 5th or the 8th.
void WriteSplit(Output& out, Style style, std::string_view word, const words::SplitWord& split, bool marked) {
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject().Key("word").String(word);
    // The parts are left out when there are none, but the keywords and gismu are written even as
    // empty lists.
    if (!split.lujvo.parts.empty()) WritePartsJson(json, split.lujvo.parts);
    WriteTanruJson(json, split.tanru);
    json.Key("score").Number(split.lujvo.score);
    if (marked) WriteMarkJson(json, split.lujvo);
    WriteVerdictJson(json, split);
    json.EndObject().EndLine();
    return;
  }
  WriteVisible(out, word);
  out << '\t';
  // The lambda's return type is spelled out because a deduced one would drop the reference and
  // copy each string.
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
  // Comes after the newline, for notes are lines of their own. Text has no columns for the kind,
  // the canonical form or the best word, which JSON gets from WriteVerdictJson, so here the notes
  // have to tell them.
  WriteNotes(out, word, split.notes);
}

void WriteSplitError(Output& out, Style style, std::string_view word, const words::Error& error,
                     const words::SplitWord& refused) {
  const std::string message = words::RefusalMessage(error, refused);
  // A CmavoCompound, say, is named under "kind" in JSON, while NotAWord and Lujvo get no such key.
  // Text leaves it to the message, which is built from refused too.
  const bool otherKind = refused.kind != words::Kind::NotAWord && refused.kind != words::Kind::Lujvo;
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject().Key("word").String(word).Key("error").String(message);
    if (otherKind) json.Key("kind").String(words::KindName(refused.kind));
    json.EndObject().EndLine();
  } else {
    WriteVisible(out, word);
    out << "\terror\t";
    WriteVisible(out, message);
    out << '\n';
  }
}

void WriteCheck(Output& out, Style style, const words::Checked& c) {
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject().Key("word").String(c.word).Key("letters").String(c.letters);
    json.Key("kind").String(words::KindName(c.kind));
    if (!c.parts.empty()) {
      json.Key("parts").BeginArray();
      for (const words::Piece& p : c.parts) {
        json.BeginObject().Key("text").String(p.text).Key("shape").String(p.shape).Key("hyphen").String(
            p.hyphen);
        if (p.pauseBefore) json.Key("pause before").Bool(true);
        // The two keys go together: a piece without a gismu gets neither. The text columns below
        // ask the same question of all the pieces at once.
        if (!p.gismu.empty()) json.Key("gismu").String(p.gismu).Key("keyword").String(p.keyword);
        json.EndObject();
      }
      json.EndArray();
    }
    if (!c.problems.empty()) {
      json.Key("problems").BeginArray();
      for (const words::Problem& p : c.problems) {
        json.BeginObject().Key("rule").String(p.rule).Key("message").String(p.message);
        // A problem of the whole word has no position, so the key is missing rather than 0.
        if (!p.whole) json.Key("position").Number(p.position);
        json.EndObject();
      }
      json.EndArray();
    }
    if (!c.mended.empty()) {
      json.Key("mended").String(c.mended).Key("mended kind").String(words::KindName(c.mendedKind));
    }
    if (!c.words.empty()) json.Key("words").Strings(c.words, Itself);
    // For other kinds these fields are not looked at. A score of 0 is left out, not written, so a
    // reader has to allow for a lujvo without one.
    if (c.kind == words::Kind::Lujvo) {
      json.Key("canonical").Bool(c.canonical);
      if (!c.canonical) json.Key("canonical form").String(c.canonicalForm);
      if (c.score != 0) json.Key("score").Number(c.score);
      if (!c.best.empty()) WriteBestJson(json.Key("best"), c.best, c.bestScore);
    }
    if (!c.rafsiOf.empty()) json.Key("rafsi of").String(c.rafsiOf);
    if (c.experimental) json.Key("experimental").Bool(true);
    if (!c.notes.empty()) json.Key("notes").Strings(c.notes, Itself);
    json.EndObject().EndLine();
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
  // all_of is true for an empty range, so without the first test a word with no parts would count
  // as known and get two empty columns.
  const bool known = !c.parts.empty() && std::all_of(c.parts.begin(), c.parts.end(),
                                                     [](const words::Piece& p) { return !p.gismu.empty(); });
  if (!c.parts.empty()) {
    out << '\t';
    bool first = true;
    for (const words::Piece& p : c.parts) {
      // WriteJoined cannot set the dot that marks a pause, so this loop does: pieces a and b with
      // a pause before b give "a .b".
      out << (first ? "" : " ") << (p.pauseBefore ? "." : "") << p.text;
      first = false;
    }
  }
  // One piece without a gismu drops both columns, so where they are written, the keywords and
  // gismu match the pieces one to one.
  if (known && c.kind != words::Kind::CmavoCompound) {
    out << '\t';
    WriteJoined(out, c.parts, " + ", [](const words::Piece& p) -> const std::string& { return p.keyword; });
    out << '\t';
    WriteJoined(out, c.parts, " + ", [](const words::Piece& p) -> const std::string& { return p.gismu; });
  }
  out << '\n';
  // From here on the lines begin with a tab, which ties them to the word's line above. A problem's
  // position appears in JSON only.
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
    // The temporary writer lives until the whole chain has run. The object holds the word and the
    // error alone, without the kind that WriteCheck gives.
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

void WriteRanking(Output& out, Style style, const words::Ranking& ranking, const GivenTanru& given,
                  bool marked) {
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject().Key("tanru").Strings(given.words, Itself);
    WriteTanruJson(json, ranking.tanru);
    // The count is ranking.formed, not the length of the list that follows it.
    json.Key("count").Number(ranking.formed).Key("lujvo").BeginArray();
    for (const words::Lujvo& l : ranking.lujvo) {
      json.BeginObject();
      // First tried in one piece. When that returns false it has written nothing, so the calls
      // below write the same members in the same order. Either way the object stays open for the
      // mark.
      if (!WriteLujvoMembers(json, l)) {
        json.Key("word").String(l.word).Key("score").Number(l.score);
        WritePartsJson(json, l.parts);
        WriteTermsJson(json.Key("terms"), l.terms);
      }
      if (marked) WriteMarkJson(json, l);
      json.EndObject();
    }
    json.EndArray().EndObject().EndLine();
    return;
  }
  // The line with # opens the ranking and parts it from the one before when several follow each
  // other.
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
    JsonWriter json(out);
    json.BeginObject().Key("tanru").Strings(given.words, Itself);
    json.Key("error").String(error.message).EndObject().EndLine();
  } else {
    // Begins with # like the count line of a ranking that succeeded, so that a failed tanru has
    // its # line too; "error" stands where the count would.
    out << "# error\t";
    WriteVisible(out, error.message);
    if (!given.echo.empty()) {
      out << '\t';
      WriteVisible(out, given.echo);
    }
    out << '\n';
  }
}

// Gives the same kind of lines as WriteRanking in the plain text style without marks, so a change
// to the form of one belongs in the other.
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
      // A word too long for one Room goes out in parts instead.
      WriteVisible(out, word);
      out << '\t' << w.score << '\n';
      continue;
    }
    // The 13 are the tab, a score of at most 11 characters and the newline. A word of 6 letters
    // asks for 19 bytes; with the score 26622 its line takes 13, and Wrote counts only those.
    char* at = out.Room(word.size() + 13);
    at = std::copy(word.begin(), word.end(), at);
    *at++ = '\t';
    at = Output::Decimal(at, w.score);
    *at++ = '\n';
    out.Wrote(at);
  }
}

namespace {

// The fields of the object being written that say what a gismu or cmavo means.
[[gnu::cold]] void WriteGlossJson(JsonWriter& json, const words::Gloss& g) {
  // A cmavo's keyword goes under "gloss", beside its selmaho; the hint is written for a gismu
  // alone.
  if (g.cmavo) {
    json.Key("kind").String("cmavo").Key("selmaho").String(g.selmaho).Key("gloss").String(g.keyword);
  } else {
    json.Key("kind").String("gismu").Key("keyword").String(g.keyword).Key("hint").String(g.hint);
  }
  json.Key("definition").String(g.definition).Key("notes").String(g.notes);
}

// "gismu<TAB>dog<TAB>x1 is a dog ..." or "cmavo<TAB>GLOSS<TAB>DEFINITION<TAB>SE"
[[gnu::cold]] void WriteGloss(Output& out, const words::Gloss& g) {
  // The selmaho comes last, so the first three columns are the same for both kinds.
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

// Three findings are handled apart: the word's own gloss, its listings and its split. JSON puts
// the last two in one "lujvo" object; text gives each its own lines.
[[gnu::cold]] void WriteDefinition(Output& out, Style style, const words::Definition& d) {
  if (style == Style::Json) {
    JsonWriter json(out);
    json.BeginObject().Key("word").String(d.word);
    if (d.gloss) {
      WriteGlossJson(json, *d.gloss);
      json.Key("rafsi").Strings(d.rafsi, Itself);
    }
    if (!d.listings.empty() || d.split) {
      json.Key("lujvo").BeginObject().Key("listed").Bool(!d.listings.empty());
      WriteListingsJson(json.Key("listings"), d.listings);
      if (d.split) {
        json.Key("parts").BeginArray();
        // Three lists run side by side: the split's tanru, its parts and d.parts. The tanru sets
        // the length, and at throws if either of the others is shorter.
        for (std::size_t i = 0; i < d.split->tanru.size(); ++i) {
          const words::Part& part = d.split->lujvo.parts.at(i);
          json.BeginObject().Key("rafsi").String(part.rafsi).Key("form").String(part.form.name);
          json.Key("hyphen").String(part.hyphen).Key("word").String(d.split->tanru[i].gismu);
          // An empty entry is a part without a gloss: it gets the dictionary's keyword, but no
          // kind or definition.
          if (d.parts.at(i)) {
            WriteGlossJson(json, *d.parts[i]);
          } else {
            json.Key("keyword").String(d.split->tanru[i].keyword);
          }
          json.EndObject();
        }
        json.EndArray();
      }
      json.EndObject();
    }
    json.EndObject().EndLine();
    return;
  }
  if (d.gloss) {
    WriteVisible(out, d.word);
    out << '\t';
    WriteGloss(out, *d.gloss);
    out << '\t';
    // A gismu's rafsi come as the 5th column, a cmavo's as the 6th, after its selmaho.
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
  // Takes the place of the listings' lines, so that a word that was split has a line of its own
  // before those of its parts.
  if (d.listings.empty()) {
    WriteVisible(out, d.word);
    out << "\tunlisted lujvo\t";
    WriteJoined(out, d.split->tanru, "+",
                [](const words::Entry& e) -> const std::string& { return e.gismu; });
    out << '\n';
  }
  // Runs for a listed lujvo as well: one with two parts, a single listing and no gloss gives three
  // lines.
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
      // "word", the keyword and an empty definition keep to the three columns of a gismu's gloss.
      out << "word\t";
      WriteVisible(out, entry.keyword);
      out << '\t';  // the glossary lacks it: the dictionary's keyword
    }
    out << '\n';
  }
}

[[gnu::cold]] void WriteDefineError(Output& out, Style style, std::string_view word,
                                    const words::Error& error) {
  // Nothing is passed for refused, so its default is used and the line has the form of a failed
  // split's.
  WriteSplitError(out, style, word, error);
}

[[gnu::cold]] void WriteScoreReasons(Output& out) {
  // These numbers are written out, not read from the scoring, and must be kept in step with it by
  // hand. A lujvo of 6 letters gets (32 - 6) * 1000 = 26000 for its length, as in WriteTerms'
  // example.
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
    // The list is read once for each weight, so forms of equal weight keep its order. A form whose
    // weight is not from 1 to 8 would not be shown: the loop's bounds must follow the scale.
    for (const words::FormScoring& form : words::ScoredForms()) {
      if (form.weight == weight) out << ' ' << form.form.name << ' ' << form.weight;
    }
  }
  // Ends the line of forms begun above.
  out << "\n"
         "# vowels: 1 for each vowel, y not counted: last, more vowels\n";
}

}  // namespace kv::cli
