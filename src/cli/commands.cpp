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
  Output& out;
  words::SplitWord split;
  words::Ranking ranking;
  std::vector<std::string_view> words;
};

// False when the word is rejected.
bool SplitOne(Session& s, std::string_view given) {
  const std::string_view word = TrimBlanks(given);
  if (const auto error = s.engine.Split(word, s.split)) {
    WriteSplitError(s.out, s.style, word, *error);
    return false;
  }
  WriteSplit(s.out, s.style, word, s.split);
  return true;
}

// False when the tanru is rejected.
bool MakeOne(Session& s, std::span<const std::string_view> words) {
  if (const auto error = s.engine.Make(words, s.ranking)) {
    WriteMakeError(s.out, s.style, words, *error);
    return false;
  }
  WriteRanking(s.out, s.style, s.ranking);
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
    WriteMakeError(s.out, s.style, {&word, 1}, {message + ": \"" + shown + "\""});
  }
  return false;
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
  const bool split = options.command == Command::Split;

  const DictionaryLocation location = LocateDictionaryForThisProgram(options.search);
  if (location.distrusted) {
    Complain(errors, DescribeDistrustedDictionary(Program, location));
    return ExitUsage;
  }
  // split reads the index by rafsi, make the one by gismu.
  words::Result<words::Engine> opened = words::Engine::Open(location.path, {.split = split, .make = !split});
  if (!opened) {
    Complain(errors, std::string(Program) + ": " + VisibleText(location.path) + ": " +
                         VisibleText(opened.Failure().message) + '\n');
    Complain(errors, DescribePlacesTried(Program, location));
    return ExitUsage;
  }
  for (const std::string& warning : opened.Value().Warnings()) {
    Complain(errors, std::string(Program) + ": warning: " + VisibleText(location.path) + ": " +
                         VisibleText(warning) + '\n');
  }
  Session session{opened.Value(), options.style, out, {}, {}, {}};

  bool allAccepted = true;
  auto tooLong = [](std::string_view w) { return w.size() > MaxInputLineBytes; };
  if (!options.words.empty()) {
    if (split) {
      for (const std::string_view w : options.words) {
        const bool ok = tooLong(w) ? RefuseTooLong(session, true, w, w.size()) : SplitOne(session, w);
        allAccepted = ok && allAccepted;
      }
    } else if (const auto w = std::find_if(options.words.begin(), options.words.end(), tooLong);
               w != options.words.end()) {
      allAccepted = RefuseTooLong(session, false, *w, w->size());
    } else {
      for (const std::string_view w : options.words) session.words.push_back(TrimBlanks(w));
      allAccepted = MakeOne(session, session.words);
    }
  } else {
    InputLines lines(input, out);
    std::vector<std::string_view> tanru;
    std::string_view line;
    while (!out.Failed() && lines.Next(line)) {
      if (!lines.TooLong() && TrimBlanks(line).empty()) continue;
      bool ok = false;
      if (lines.TooLong()) {
        ok = RefuseTooLong(session, split, line, lines.Length());
      } else if (split) {
        ok = SplitOne(session, line);
      } else {
        WordsOfLine(line, tanru);
        ok = MakeOne(session, tanru);
      }
      allAccepted = ok && allAccepted;
    }
    if (lines.Error() != 0) {
      Complain(errors, std::string(Program) + ": standard input: " + std::strerror(lines.Error()) + '\n');
      return ExitUsage;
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
