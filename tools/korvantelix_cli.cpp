// korvantelix-cli: the word-form engine without the screen, for scripts and
// for checking word lists in bulk.
//
//   korvantelix-cli [--dict FILE] split [WORD...]
//   korvantelix-cli [--dict FILE] make [KEYWORD...]
//
// Each word is read exactly as the translate-lujvo mode reads a typed one,
// each tanru formed as the machine-generate mode forms one; without words
// on the command line, standard input gives one per line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_exit.h"
#include "base/text_utils.h"
#include "base/turn_error.h"
#include "cli_streams.h"
#include "lexicon/dictionary_loader.h"
#include "morphology/engine.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "platform/text_screen.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitRejected = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view Usage =
    "Usage: korvantelix-cli [--dict FILE] split [WORD...]\n"
    "       korvantelix-cli [--dict FILE] make [KEYWORD...]\n"
    "       korvantelix-cli --help | --version\n";

constexpr std::string_view Help =
    "\n"
    "split  breaks each lujvo into its rafsi, checks that the rules build exactly\n"
    "       that word, and prints  WORD<TAB>RAFSI ...<TAB>KEYWORD + KEYWORD ...\n"
    "       or  WORD<TAB>error<TAB>MESSAGE.\n"
    "make   forms every lujvo of the tanru whose English keywords are given (2 to\n"
    "       6) and prints  # COUNT  and then the best 32 as  LUJVO<TAB>SCORE,\n"
    "       best first; or  # error<TAB>MESSAGE.\n"
    "\n"
    "Without words, standard input is read: one lujvo per line for split, one\n"
    "tanru per line for make, its keywords separated by '+'.\n"
    "\n"
    "--dict FILE  the dictionary to read (default RAFDATA.ENG in the current\n"
    "             directory).\n"
    "\n"
    "Exit status: 0 when every word or tanru was accepted, 1 when any was\n"
    "rejected, 2 for a wrong usage or a dictionary that cannot be read.\n";

// What the engine works on, made once and reused for every word.
struct Engine {
  kv::Lexicon lexicon;
  kv::WorkingRecords work;
};

// The program's start-up, with its messages going to stderr: a failed file
// ends the load with the message it would have shown on the screen.
bool StartEngine(Engine& engine, const std::string& dictPath) {
  kv::DiskTextFile file;
  kv::TextScreen screen;
  kv::NoPause pause;
  kv::TurnError error;
  try {
    kv::StartEngine(engine.lexicon, file, screen, pause, error, dictPath);
  } catch (const kv::ProgramExit& exit) {
    kv::cli::ErrorOut() << "korvantelix-cli: " << dictPath << ": "
                        << (exit.message.empty() ? "cannot be read" : exit.message) << '\n';
    return false;
  }
  if (error.ErrorFlag) {
    kv::cli::ErrorOut() << "korvantelix-cli: " << dictPath << ": " << error.ErrorText.view() << '\n';
    return false;
  }
  return true;
}

// One turn of the translate-lujvo mode; false when the word is rejected.
bool SplitOne(Engine& e, std::string_view word, kv::cli::OutputBuffer& out) {
  kv::TurnError error;
  kv::WorkingRecords& w = e.work;
  kv::ClearTanru(w.tanru, w.candidates, kv::MaxTanruComponents);
  w.TypedWord = word;
  kv::TranslateLujvo(e.lexicon, w, error);
  out << w.TypedWord.view() << '\t';
  if (error.ErrorFlag) {
    out << "error\t" << error.ErrorText.view() << '\n';
    return false;
  }
  for (int i = 1; i <= w.tanru.Count; ++i) out << (i > 1 ? " " : "") << w.tanru.Components[i].Rafsi[1].view();
  out << '\t';
  for (int i = 1; i <= w.tanru.Count; ++i)
    out << (i > 1 ? " + " : "") << w.tanru.Components[i].Keyword.view();
  out << '\n';
  return true;
}

// One turn of the machine-generate mode; false when the tanru is rejected.
bool MakeOne(Engine& e, const std::vector<std::string_view>& keywords, kv::cli::OutputBuffer& out) {
  kv::TurnError error;
  kv::WorkingRecords& w = e.work;
  kv::ClearTanru(w.tanru, w.candidates, kv::MaxTanruComponents);
  w.TypedWord.Clear();
  w.TypedWordScore = 0;
  kv::TakeKeywords(keywords, w.tanru, error.ErrorFlag, error.ErrorText);
  kv::GenerateLujvo(e.lexicon, w, error);
  if (error.ErrorFlag) {
    out << "# error\t" << error.ErrorText.view() << '\n';
    return false;
  }
  out << "# " << w.LujvoFormedCount << '\n';
  for (int i = 1; i <= w.candidates.Count; ++i) {
    out << w.candidates.Words[i].view() << '\t' << w.candidates.Scores[i] << '\n';
  }
  return true;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// "dog + house" -> {"dog", "house"}.
std::vector<std::string_view> KeywordsOfLine(std::string_view line) {
  std::vector<std::string_view> keywords;
  for (;;) {
    const auto plus = line.find('+');
    keywords.push_back(TrimBlanks(line.substr(0, plus)));
    if (plus == std::string_view::npos) break;
    line.remove_prefix(plus + 1);
  }
  return keywords;
}

int UsageError(std::string_view problem) {
  kv::cli::ErrorOut() << "korvantelix-cli: " << problem << '\n' << Usage;
  return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictPath(kv::DictionaryFileName);
  std::optional<std::string> command;
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        kv::cli::StandardOut() << Usage << Help;
        return ExitOk;
      } else if (arg == "--version") {
        kv::cli::StandardOut() << "korvantelix-cli " << KV_VERSION << '\n';
        return ExitOk;
      } else if (arg == "--dict") {
        if (i + 1 >= argc) return UsageError("--dict needs a file name");
        dictPath = argv[++i];
      } else if (arg.starts_with("--dict=")) {
        dictPath = std::string(arg.substr(7));
      } else {
        return UsageError("unknown option " + std::string(arg));
      }
    } else if (!command) {
      command = std::string(arg);
    } else {
      words.emplace_back(arg);
    }
  }
  if (!command) return UsageError("no command given");
  if (*command != "split" && *command != "make") return UsageError("unknown command " + *command);
  if (dictPath.empty()) return UsageError("--dict needs a file name");

  Engine engine;
  if (!StartEngine(engine, dictPath)) return ExitUsage;

  const bool split = *command == "split";
  kv::cli::OutputBuffer out(STDOUT_FILENO);
  bool allAccepted = true;
  if (!words.empty()) {
    if (split) {
      for (const std::string& w : words) allAccepted = SplitOne(engine, w, out) && allAccepted;
    } else {
      const std::vector<std::string_view> keywords(words.begin(), words.end());
      allAccepted = MakeOne(engine, keywords, out);
    }
  } else {
    kv::cli::InputLines input(STDIN_FILENO);
    std::string line;
    while (input.Next(line)) {
      const bool ok = split ? SplitOne(engine, line, out) : MakeOne(engine, KeywordsOfLine(line), out);
      allAccepted = ok && allAccepted;
    }
  }
  out.Flush();
  return allAccepted ? ExitOk : ExitRejected;
}
