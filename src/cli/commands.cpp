#include "cli/commands.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "base/version.h"
#include "cli/formats.h"
#include "cli/input_lines.h"
#include "cli/options.h"
#include "lexicon/dictionary_location.h"
#include "words/words.h"

namespace kv::cli {

namespace {

constexpr std::string_view Program = "korvantelix-cli";

int UsageError(ByteSink& errors, std::string_view problem) {
  Complain(errors, std::string(Program) + ": " + std::string(problem) + '\n' + std::string(Usage));
  return ExitUsage;
}

// What every word or tanru of one run reuses.
struct Session {
  words::Engine& engine;
  Style style;
  Output& out;
  words::SplitWord split;
  words::Ranking ranking;
  words::RankedWords rankedWords;
  std::vector<std::string_view> words;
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
  WriteSplit(s.out, s.style, word, s.split);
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

// False when the tanru is rejected.
bool MakeOne(Session& s, std::span<const std::string_view> words) {
  if (s.style == Style::Text) {
    if (const auto error = s.engine.Make(words, s.rankedWords, s.makeOptions)) {
      WriteMakeError(s.out, s.style, words, *error);
      return false;
    }
    WriteRankedWords(s.out, s.rankedWords);
    return true;
  }
  if (const auto error = s.engine.Make(words, s.ranking, s.makeOptions)) {
    WriteMakeError(s.out, s.style, words, *error);
    return false;
  }
  WriteRanking(s.out, s.style, s.ranking);
  return true;
}

bool OneWord(Session& s, Command command, std::string_view word) {
  return command == Command::Split ? SplitOne(s, word) : CheckOne(s, word);
}

// "soak up + dog" -> {"soak up", "dog"}; "big dog" -> {"big", "dog"}.
void WordsOfLine(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  const bool byPlus = line.find('+') != std::string_view::npos;
  for (;;) {
    const auto end = byPlus ? line.find('+') : line.find_first_of(" \t");
    const std::string_view word = TrimBlanks(line.substr(0, end));
    if (byPlus || !word.empty()) words.push_back(word);
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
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
  const bool make = options.command == Command::Make;

  const DictionaryLocation location = LocateDictionaryForThisProgram(options.search);
  // split and check read the index by rafsi, make the one by gismu.
  words::Result<words::Engine> opened = words::Engine::Open(location.path, {.split = !make, .make = make});
  if (!opened) {
    Complain(errors, std::string(Program) + ": " + location.path + ": " + opened.Failure().message + '\n');
    Complain(errors, DescribePlacesTried(Program, location));
    return ExitUsage;
  }
  opened.Value().SetRules({.bookNames = options.bookNames});
  Session session{opened.Value(), options.style, out, {}, {}, {}, {}, {}, {}};
  session.splitOptions.compareBest = options.best;
  session.splitOptions.details = options.style == Style::Json;
  session.makeOptions = {.list = options.list, .all = options.all, .cmevla = options.cmevla, .details = true};

  bool allAccepted = true;
  if (!options.words.empty()) {
    if (!make) {
      for (const std::string_view w : options.words)
        allAccepted = OneWord(session, options.command, w) && allAccepted;
    } else {
      for (const std::string_view w : options.words) session.words.push_back(TrimBlanks(w));
      allAccepted = MakeOne(session, session.words);
    }
  } else {
    InputLines lines(input, out);
    std::vector<std::string_view> tanru;
    std::string_view line;
    while (!out.Failed() && lines.Next(line)) {
      if (TrimBlanks(line).empty()) continue;
      bool ok = false;
      if (!make) {
        ok = OneWord(session, options.command, line);
      } else {
        WordsOfLine(line, tanru);
        ok = MakeOne(session, tanru);
      }
      allAccepted = ok && allAccepted;
    }
  }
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
