#include "cli/commands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "base/version.h"
#include "base/visible_text.h"
#include "cli/formats.h"
#include "cli/input_lines.h"
#include "cli/long_input.h"
#include "cli/options.h"
#include "lexicon/dictionary_location.h"
#include "lexicon/glossary_location.h"
#include "words/words.h"

namespace kv::cli {

namespace {

constexpr std::string_view Program = "korvantelix-cli";

int UsageError(ByteSink& errors, std::string_view problem) {
  Complain(errors, std::string(Program) + ": " + VisibleText(problem) + '\n' + std::string(Usage));
  return ExitUsage;
}

// What every word or tanru of one run reuses.
struct Session {
  words::Engine& engine;
  Style style;
  bool marked;
  Output& out;
  words::SplitWord split;
  words::Ranking ranking;
  words::RankedWords rankedWords;
  std::vector<std::string_view> words;
  std::string echo;
  words::SplitOptions splitOptions;
  words::MakeOptions makeOptions;
};

// False when the word is rejected.
bool SplitOne(Session& s, std::string_view given) {
  const std::string_view word = TrimBlanks(given);
  if (const auto error = s.engine.Split(word, s.split, s.splitOptions)) {
    // A name made of rafsi is split as one, and said to be a name.
    if (s.split.kind == words::Kind::Cmevla && !s.split.lujvo.parts.empty()) {
      WriteSplit(s.out, s.style, word, s.split);
      return true;
    }
    WriteSplitError(s.out, s.style, word, *error, s.split);
    return false;
  }
  WriteSplit(s.out, s.style, word, s.split, s.marked);
  return true;
}

// False when the word is no lojban word.
bool CheckOne(Session& s, std::string_view given) {
  const std::string_view word = TrimBlanks(given);
  const words::Result<words::Checked> checked = s.engine.Check(word);
  if (!checked) {
    WriteCheckError(s.out, s.style, word, checked.Failure());
    return false;
  }
  WriteCheck(s.out, s.style, checked.Value());
  return checked.Value().Valid();
}

// False when the tanru is rejected; echo is what the # lines end with.
bool MakeOne(Session& s, std::span<const std::string_view> words, std::string_view echo) {
  const GivenTanru given{words, echo};
  // Plain text needs the words and scores only, which are made without allocating.
  if (s.style == Style::Text && !s.marked) {
    if (const auto error = s.engine.Make(words, s.rankedWords, s.makeOptions)) {
      WriteMakeError(s.out, s.style, given, *error);
      return false;
    }
    WriteRankedWords(s.out, s.rankedWords, echo);
    return true;
  }
  if (const auto error = s.engine.Make(words, s.ranking, s.makeOptions)) {
    WriteMakeError(s.out, s.style, given, *error);
    return false;
  }
  WriteRanking(s.out, s.style, s.ranking, given, s.marked);
  return true;
}

// False when the word means nothing the glossary knows.  Cold, as all that
// only define and the marks run (see formats.cpp).
[[gnu::cold]] bool DefineOne(Session& s, std::string_view given) {
  const std::string_view word = TrimBlanks(given);
  const words::Result<words::Definition> defined = s.engine.Define(word);
  if (!defined) {
    WriteDefineError(s.out, s.style, word, defined.Failure());
    return false;
  }
  WriteDefinition(s.out, s.style, defined.Value());
  return true;
}

// A line or word longer than any the commands take, of length bytes, of
// which start is the beginning; always rejected.
bool RefuseTooLong(Session& s, bool split, std::string_view start, std::uint64_t length) {
  const std::string shown = ShownStart(TrimBlanks(start));
  const std::string message = TooLongMessage(MaxInputLineBytes, length);
  if (split) {
    WriteSplitError(s.out, s.style, shown, {message});
  } else {
    const std::string_view word = shown;
    WriteMakeError(s.out, s.style, GivenTanru{{&word, 1}, {}}, {message + ": \"" + shown + "\""});
  }
  return false;
}

bool OneWord(Session& s, Command command, std::string_view word) {
  switch (command) {
    case Command::Split: return SplitOne(s, word);
    case Command::Check: return CheckOne(s, word);
    case Command::Define: return DefineOne(s, word);
    case Command::Make: break;
  }
  return false;
}

// "soak up + dog" -> {"soak up", "dog"}; "big dog" -> {"big", "dog"}.
// True when the line was parted at "+".
bool WordsOfLine(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  const bool byPlus = line.find('+') != std::string_view::npos;
  for (;;) {
    const auto end = byPlus ? line.find('+') : line.find_first_of(" \t");
    const std::string_view word = TrimBlanks(line.substr(0, end));
    if (byPlus || !word.empty()) words.push_back(word);
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  return byPlus;
}

// The tanru as the # lines name it: its words as read, joined as they were
// parted, so that the TAB before it is the only one.
void EchoOf(std::span<const std::string_view> words, bool byPlus, std::string& echo) {
  echo.clear();
  for (const std::string_view word : words) {
    if (word.empty()) continue;
    if (!echo.empty()) echo += byPlus ? " + " : " ";
    const std::size_t from = echo.size();
    echo += word;
    std::replace(echo.begin() + static_cast<std::ptrdiff_t>(from), echo.end(), '\t', ' ');
  }
}

// The glossary for define, --listed and --explain: found as the dictionary
// is, beside it first; false, with the messages written, when it cannot be read.
[[gnu::cold]] bool UseGlossary(const Options& options, const DictionaryLocation& dictionary,
                               words::Engine& engine, ByteSink& errors) {
  GlossarySearch search;
  search.named = options.glossary;
  search.dictionary = dictionary.path;
  const DictionaryLocation location = LocateGlossaryForThisProgram(search);
  if (const auto error = engine.UseGlossary(location.path)) {
    Complain(errors, DescribeGlossaryFailure(Program, location, error->message));
    return false;
  }
  return true;
}

}  // namespace

void Complain(ByteSink& errors, std::string_view text) {
  int error = 0;
  errors.Write(text, error);
}

int Run(std::span<const std::string_view> arguments, ByteSource& input, Output& out, ByteSink& errors) {
  const Options options = ReadOptions(arguments);
  switch (options.action) {
    case Options::Action::Help: out << HelpText(); return ExitOk;
    case Options::Action::Version: out << Program << " " << ProgramVersion << "\n"; return ExitOk;
    case Options::Action::UsageError: return UsageError(errors, options.problem);
    case Options::Action::Run: break;
  }
  const Command command = options.command;

  const DictionaryLocation location = LocateDictionaryForThisProgram(options.search);
  if (location.distrusted) {
    Complain(errors, DescribeDistrustedDictionary(Program, location));
    return ExitUsage;
  }
  // split, check and define read the index by rafsi, make the one by gismu.
  words::Result<words::Engine> opened = words::Engine::Open(
      location.path, {.split = command != Command::Make, .make = command == Command::Make});
  if (!opened) {
    Complain(errors, std::string(Program) + ": " + VisibleText(location.path) + ": " +
                         VisibleText(opened.Failure().message) + '\n');
    Complain(errors, DescribePlacesTried(Program, location));
    return ExitUsage;
  }
  words::Engine& engine = opened.Value();
  for (const std::string& warning : engine.Warnings()) {
    Complain(errors, std::string(Program) + ": warning: " + VisibleText(location.path) + ": " +
                         VisibleText(warning) + '\n');
  }
  // Only what reads the glossary pays for it.
  if (ReadsGlossary(options) && !UseGlossary(options, location, engine, errors)) return ExitUsage;
  engine.SetRules({.bookNames = options.bookNames});
  Session session{
      engine, options.style, options.listed || options.style == Style::Explain, out, {}, {}, {}, {}, {}, {},
      {}};
  session.splitOptions.compareBest = options.best;
  // Text names the rafsi only; the forms and terms are for JSON, the
  // explained style and define.
  session.splitOptions.details = options.style != Style::Text;
  session.makeOptions = {.list = options.list,
                         .all = options.all,
                         .cmevla = options.cmevla,
                         .details = options.style != Style::Text};
  bool allAccepted = true;
  auto tooLong = [](std::string_view w) { return w.size() > MaxInputLineBytes; };
  if (!options.words.empty()) {
    if (command != Command::Make) {
      for (const std::string_view w : options.words) {
        const bool ok = tooLong(w) ? RefuseTooLong(session, command != Command::Make, w, w.size())
                                   : OneWord(session, command, w);
        allAccepted = ok && allAccepted;
      }
    } else if (const auto longest = std::find_if(options.words.begin(), options.words.end(), tooLong);
               longest != options.words.end()) {
      allAccepted = RefuseTooLong(session, false, *longest, longest->size());
    } else {
      bool plus = false;
      for (const std::string_view w : options.words) plus = plus || w.find('+') != std::string_view::npos;
      // With a "+" anywhere, the words are parted there, as on a line.
      std::string joined;
      if (plus) {
        for (const std::string_view w : options.words) (joined += w) += ' ';
        WordsOfLine(joined, session.words);
      } else {
        for (const std::string_view w : options.words) session.words.push_back(TrimBlanks(w));
      }
      allAccepted = MakeOne(session, session.words, {});
    }
  } else {
    InputLines lines(input, out);
    std::vector<std::string_view> tanru;
    std::string_view line;
    while (!out.Failed() && lines.Next(line)) {
      if (!lines.TooLong() && TrimBlanks(line).empty()) continue;
      bool ok = false;
      if (lines.TooLong()) {
        ok = RefuseTooLong(session, command != Command::Make, line, lines.Length());
      } else if (command != Command::Make) {
        ok = OneWord(session, command, line);
      } else {
        const bool byPlus = WordsOfLine(line, tanru);
        EchoOf(tanru, byPlus, session.echo);
        ok = MakeOne(session, tanru, session.echo);
      }
      allAccepted = ok && allAccepted;
    }
    if (lines.Error() != 0) {
      Complain(errors, std::string(Program) + ": standard input: " + std::strerror(lines.Error()) + '\n');
      return ExitUsage;
    }
  }
  if (options.style == Style::Explain) WriteScoreReasons(out);
  return allAccepted ? ExitOk : ExitRejected;
}

bool OutputWritten(Output& out, ByteSink& sink, ByteSink& errors) {
  if (!out.Flush()) {
    Complain(errors, std::string(Program) + ": write error" + (out.Error() != 0 ? ": " : "") +
                         (out.Error() != 0 ? std::strerror(out.Error()) : "") + '\n');
    return false;
  }
  // Closing a standard output that was closed from the start is no failure
  // when nothing was written to it.
  int error = 0;
  if (!sink.Close(error)) {
    Complain(errors, std::string(Program) + ": write error: " + std::strerror(error) + '\n');
    return false;
  }
  return true;
}

}  // namespace kv::cli
