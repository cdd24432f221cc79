// korvantelix-cli: the word-form engine without the screen, for scripts and
// for checking word lists in bulk.
//
//   korvantelix-cli [--dict FILE | --cmavo] [--json] split [WORD...]
//   korvantelix-cli [--dict FILE | --cmavo] [--json | --explain] make [WORD...]
//
// Each word is read as the translate-lujvo mode reads a typed one, each
// tanru formed as the machine-generate mode forms one; without words on the
// command line, standard input gives one per line.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_exit.h"
#include "base/text_utils.h"
#include "base/turn_error.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/dictionary_location.h"
#include "morphology/engine.h"
#include "morphology/formed_lujvo.h"
#include "morphology/generation.h"
#include "morphology/lookups.h"
#include "morphology/scoring.h"
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "platform/text_screen.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int ExitOk = 0;
constexpr int ExitRejected = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view Usage =
    "Usage: korvantelix-cli [--dict FILE | --cmavo] [--json] split [WORD...]\n"
    "       korvantelix-cli [--dict FILE | --cmavo] [--json | --explain] make [WORD...]\n"
    "       korvantelix-cli --help | --version\n";

constexpr std::string_view Help =
    "\n"
    "split  breaks each lujvo into its rafsi, checks that the rules build exactly\n"
    "       that word, and prints\n"
    "         WORD<TAB>RAFSI ...<TAB>KEYWORD + KEYWORD ...<TAB>gismu + gismu ...\n"
    "       or  WORD<TAB>error<TAB>MESSAGE.  The word may be in any case.\n"
    "make   forms every lujvo of the tanru given (2 to 6 words, each an English\n"
    "       keyword or a gismu or cmavo of the dictionary, in any case) and prints\n"
    "       # COUNT  and then the best 32 as  LUJVO<TAB>SCORE,  best first; or\n"
    "       # error<TAB>MESSAGE.  A word that is both a keyword and a gismu is\n"
    "       read as the keyword.\n"
    "\n"
    "Without words, standard input is read, one lujvo or one tanru a line; the\n"
    "words of a tanru are separated by '+' when the line holds one (for keywords\n"
    "with blanks: soak up + dog), else by blanks.  Blank lines are skipped.\n"
    "\n"
    "--dict FILE  the dictionary to read.  Without it: $KORVANTELIX_DICT when\n"
    "             set, else RAFDATA.ENG in the current directory, else the copy\n"
    "             installed with the program.\n"
    "--cmavo      the dictionary that holds the cmavo with rafsi as well, as\n"
    "             installed with the program.\n"
    "--json       one JSON object a line instead: for split the word, its rafsi\n"
    "             with their forms, the hyphen after each, their keywords and\n"
    "             gismu, and the score; for make the tanru, the count and the\n"
    "             listed lujvo, each with its rafsi, hyphens and score terms.\n"
    "             An object with \"error\" for a word or tanru rejected.\n"
    "--explain    (make) after each lujvo and score, its rafsi with their forms\n"
    "             and hyphens, and the terms that make the score:\n"
    "               1000 * (32 - length) + 500 * apostrophes\n"
    "               + 100 * (5 - hyphens) + 10 * rafsi forms + vowels\n"
    "             where length counts every character, apostrophes the rafsi\n"
    "             of the form CV'V, and rafsi forms and vowels are sums over the\n"
    "             rafsi of these weights:\n";

constexpr std::string_view HelpEnd =
    "\n"
    "Exit status: 0 when every word or tanru was accepted, 1 when any was\n"
    "rejected, 2 for a wrong usage, a dictionary that cannot be read, output\n"
    "that cannot be written or too little memory.\n";

enum class Style { Text, Explain, Json };

// What the engine works on, made once and reused for every word.
struct Engine {
  kv::Lexicon lexicon;
  kv::WorkingRecords work;
};

// The program's start-up, with its messages going to stderr: a failed file
// ends the load with the message it would have shown on the screen.
bool StartEngine(Engine& engine, const std::string& dictPath, kv::LexiconIndexes wanted) {
  kv::DiskTextFile file;
  kv::TextScreen screen;
  kv::NoPause pause;
  kv::TurnError error;
  try {
    kv::StartEngine(engine.lexicon, file, screen, pause, error, dictPath, wanted);
  } catch (const kv::ProgramExit& exit) {
    std::cerr << "korvantelix-cli: " << dictPath << ": "
              << (exit.message.empty() ? "cannot be read" : exit.message) << '\n';
    return false;
  }
  if (error.ErrorFlag) {
    std::cerr << "korvantelix-cli: " << dictPath << ": " << error.ErrorText.view() << '\n';
    return false;
  }
  return true;
}

// The dictionary keeps gismu in capitals; lojban is written in small letters.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? std::string(separator) : "") + parts[i];
  return text;
}

void WriteJson(const Json& object, std::ostream& out) {
  // Words typed in code page 437 need not be UTF-8; such bytes become U+FFFD.
  out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json PartsJson(const kv::FormedLujvo& lujvo) {
  Json rafsi = Json::array();
  Json forms = Json::array();
  Json hyphens = Json::array();
  for (const kv::FormedRafsi& part : lujvo.Parts) {
    rafsi.push_back(part.Rafsi.str());
    forms.push_back(std::string(kv::FormName(part.Form)));
    hyphens.push_back(part.Hyphen.str());
  }
  return Json{{"rafsi", rafsi}, {"forms", forms}, {"hyphens", hyphens}};
}

Json TermsJson(const kv::ScoreTerms& t) {
  auto term = [](int count, int points) { return Json{{"count", count}, {"points", points}}; };
  return Json{{"length", term(t.Length, t.LengthPoints())},
              {"apostrophes", term(t.Apostrophes, t.ApostrophePoints())},
              {"hyphens", term(t.Hyphens, t.HyphenPoints())},
              {"rafsi forms", term(t.FormWeights, t.FormWeightPoints())},
              {"vowels", term(t.Vowels, t.VowelPoints())}};
}

// "ger(CVC) y zda(CCV)"
std::string PartsText(const kv::FormedLujvo& lujvo) {
  std::string text;
  for (const kv::FormedRafsi& part : lujvo.Parts) {
    if (!text.empty()) text += ' ';
    text += part.Rafsi.str() + "(" + std::string(kv::FormName(part.Form)) + ")";
    if (!part.Hyphen.empty()) text += " " + part.Hyphen.str();
  }
  return text;
}

// "length 6: 26000 + apostrophes 0: 0 + ... = 26622"
std::string TermsText(const kv::ScoreTerms& t) {
  auto term = [](std::string_view name, int count, int points) {
    return std::string(name) + " " + std::to_string(count) + ": " + std::to_string(points);
  };
  return term("length", t.Length, t.LengthPoints()) + " + " +
         term("apostrophes", t.Apostrophes, t.ApostrophePoints()) + " + " +
         term("hyphens", t.Hyphens, t.HyphenPoints()) + " + " +
         term("rafsi forms", t.FormWeights, t.FormWeightPoints()) + " + " +
         term("vowels", t.Vowels, t.VowelPoints()) + " = " + std::to_string(t.Score());
}

// One turn of the translate-lujvo mode on the word in small letters (the
// rafsi are stored so); false when the word is rejected.
bool SplitOne(Engine& e, std::string_view given, Style style, std::ostream& out) {
  const std::string_view word = kv::TrimBlanks(given);
  kv::TurnError error;
  kv::WorkingRecords& w = e.work;
  kv::ClearTanru(w.Tanru, w.Candidates, kv::MaxTanruComponents);
  if (word.size() > kv::Text80::Capacity) {
    error.ErrorFlag = true;
    error.ErrorText = "Longer than " + std::to_string(kv::Text80::Capacity) + " characters";
  } else {
    w.TypedWord = Lower(word);
    kv::TranslateLujvo(e.lexicon, w, error);
  }
  if (error.ErrorFlag) {
    if (style == Style::Json) {
      WriteJson(Json{{"word", word}, {"error", error.ErrorText.str()}}, out);
    } else {
      out << word << "\terror\t" << error.ErrorText.view() << '\n';
    }
    return false;
  }

  // The gismu and keywords come from the split record; the rafsi, hyphens
  // and score from forming the word again from it.
  std::vector<std::string> rafsi;
  std::vector<std::string> keywords;
  std::vector<std::string> gismu;
  for (int i = 1; i <= w.Tanru.Count; ++i) {
    const kv::TanruComponent& c = w.Tanru.Components[i];
    rafsi.push_back(c.Rafsi[1].str());
    keywords.push_back(c.Keyword.str());
    gismu.push_back(Lower(c.Gismu.view()));
  }
  if (style == Style::Json) {
    const std::vector<kv::FormedLujvo> formed =
        kv::DescribeCandidates(e.lexicon.clusters, w.Tanru, w.Candidates);
    Json object{{"word", word}};
    if (!formed.empty()) object.update(PartsJson(formed.front()));
    object["keywords"] = keywords;
    object["gismu"] = gismu;
    object["score"] = w.TypedWordScore;
    WriteJson(object, out);
  } else {
    out << word << '\t' << Joined(rafsi, " ") << '\t' << Joined(keywords, " + ") << '\t'
        << Joined(gismu, " + ") << '\n';
  }
  return true;
}

// A text that cannot be a keyword or a gismu because it does not fit the
// keyword's field, which would cut it.
std::optional<std::string> OverLongWord(const std::vector<std::string_view>& words) {
  for (std::string_view w : words) {
    if (w.size() > kv::Text20::Capacity) {
      return "Longer than " + std::to_string(kv::Text20::Capacity) + " characters: \"" + std::string(w) +
             "\"";
    }
  }
  return std::nullopt;
}

// One turn of the machine-generate mode; false when the tanru is rejected.
bool MakeOne(Engine& e, const std::vector<std::string_view>& words, Style style, std::ostream& out) {
  kv::TurnError error;
  kv::WorkingRecords& w = e.work;
  kv::ClearTanru(w.Tanru, w.Candidates, kv::MaxTanruComponents);
  w.TypedWord.Clear();
  w.TypedWordScore = 0;
  const std::optional<std::string> overLong = OverLongWord(words);
  if (overLong) {
    error.ErrorFlag = true;
    error.ErrorText = *overLong;
  } else {
    kv::TakeKeywords(words, w.Tanru, error.ErrorFlag, error.ErrorText);
    kv::GenerateLujvoFromWords(e.lexicon, w, error);
  }
  if (error.ErrorFlag) {
    if (style == Style::Json) {
      Json given = Json::array();
      for (std::string_view word : words) given.push_back(word);
      WriteJson(Json{{"tanru", given}, {"error", error.ErrorText.str()}}, out);
    } else {
      out << "# error\t" << error.ErrorText.view() << '\n';
    }
    return false;
  }

  const std::vector<kv::FormedLujvo> formed =
      style == Style::Text ? std::vector<kv::FormedLujvo>{}
                           : kv::DescribeCandidates(e.lexicon.clusters, w.Tanru, w.Candidates);
  if (style == Style::Json) {
    Json keywords = Json::array();
    Json gismu = Json::array();
    for (int i = 1; i <= w.Tanru.Count; ++i) {
      keywords.push_back(w.Tanru.Components[i].Keyword.str());
      gismu.push_back(Lower(w.Tanru.Components[i].Gismu.view()));
    }
    Json lujvo = Json::array();
    for (const kv::FormedLujvo& f : formed) {
      Json one{{"word", f.Word.str()}, {"score", f.Score}};
      one.update(PartsJson(f));
      one["terms"] = TermsJson(f.Terms);
      lujvo.push_back(std::move(one));
    }
    WriteJson(Json{{"keywords", keywords}, {"gismu", gismu}, {"count", w.LujvoFormedCount}, {"lujvo", lujvo}},
              out);
    return true;
  }
  out << "# " << w.LujvoFormedCount << '\n';
  for (int i = 1; i <= w.Candidates.Count; ++i) {
    out << w.Candidates.Words[i].view() << '\t' << w.Candidates.Scores[i];
    if (style == Style::Explain) {
      const kv::FormedLujvo& f = formed[static_cast<std::size_t>(i - 1)];
      out << '\t' << PartsText(f) << '\t' << TermsText(f.Terms);
    }
    out << '\n';
  }
  return true;
}

// "soak up + dog" -> {"soak up", "dog"}; "big dog" -> {"big", "dog"}.
std::vector<std::string_view> WordsOfLine(std::string_view line) {
  std::vector<std::string_view> words;
  const bool byPlus = line.find('+') != std::string_view::npos;
  for (;;) {
    const auto end = byPlus ? line.find('+') : line.find_first_of(" \t");
    const std::string_view word = kv::TrimBlanks(line.substr(0, end));
    if (byPlus || !word.empty()) words.push_back(word);
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  return words;
}

std::string FormWeightsHelp() {
  std::string text;
  for (std::uint8_t form = 1; form <= 8; ++form) {
    text += "               " + std::string(kv::FormName(form)) + ": rafsi form " +
            std::to_string(kv::FormWeight[form]) + ", vowels " + std::to_string(kv::FormVowels[form]) + "\n";
  }
  return text;
}

int UsageError(std::string_view problem) {
  std::cerr << "korvantelix-cli: " << problem << '\n' << Usage;
  return ExitUsage;
}

// Output that could not be written is a failure, as coreutils' close_stdout
// has it: a caller must not take lost output for success.  Closing a
// standard output that was closed from the start is no failure when
// nothing was written to it.
bool OutputWritten() {
  errno = 0;
  std::cout.flush();
  const int writeError = errno;
  if (!std::cout) {
    std::cerr << "korvantelix-cli: write error" << (writeError != 0 ? ": " : "")
              << (writeError != 0 ? std::strerror(writeError) : "") << '\n';
    return false;
  }
  if (std::fclose(stdout) != 0 && errno != EBADF) {
    std::cerr << "korvantelix-cli: write error: " << std::strerror(errno) << '\n';
    return false;
  }
  return true;
}

int Run(int argc, char** argv) {
  std::ios::sync_with_stdio(false);

  kv::DictionarySearch search;
  std::optional<std::string> command;
  std::vector<std::string> words;
  bool json = false;
  bool explain = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        std::cout << Usage << Help << FormWeightsHelp() << HelpEnd;
        return ExitOk;
      } else if (arg == "--version") {
        std::cout << "korvantelix-cli " << KV_VERSION << '\n';
        return ExitOk;
      } else if (arg == "--dict") {
        if (i + 1 >= argc) return UsageError("--dict needs a file name");
        search.named = argv[++i];
      } else if (arg.starts_with("--dict=")) {
        search.named = std::string(arg.substr(7));
      } else if (arg == "--cmavo") {
        search.cmavo = true;
      } else if (arg == "--json") {
        json = true;
      } else if (arg == "--explain") {
        explain = true;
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
  if (search.named && search.named->empty()) return UsageError("--dict needs a file name");
  if (search.named && search.cmavo) return UsageError("--dict and --cmavo cannot go together");
  const bool split = *command == "split";
  if (explain && (split || json)) return UsageError("--explain goes with make, and not with --json");
  const Style style = json ? Style::Json : explain ? Style::Explain : Style::Text;

  const kv::DictionaryLocation location = kv::LocateDictionaryForThisProgram(search);
  Engine engine;
  // split reads the index by rafsi, make the one by gismu.
  if (!StartEngine(engine, location.path, {.byRafsi = split, .byGismu = !split})) {
    std::cerr << kv::DescribePlacesTried("korvantelix-cli", location);
    return ExitUsage;
  }

  bool allAccepted = true;
  if (!words.empty()) {
    if (split) {
      for (const std::string& w : words) allAccepted = SplitOne(engine, w, style, std::cout) && allAccepted;
    } else {
      std::vector<std::string_view> tanru;
      for (const std::string& w : words) tanru.push_back(kv::TrimBlanks(w));
      allAccepted = MakeOne(engine, tanru, style, std::cout);
    }
  } else {
    std::string line;
    while (std::cout && std::getline(std::cin, line)) {
      if (kv::TrimBlanks(line).empty()) continue;
      const bool ok = split ? SplitOne(engine, line, style, std::cout)
                            : MakeOne(engine, WordsOfLine(line), style, std::cout);
      allAccepted = ok && allAccepted;
    }
  }
  return allAccepted ? ExitOk : ExitRejected;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const int status = Run(argc, argv);
    return OutputWritten() ? status : ExitUsage;
  } catch (const std::bad_alloc&) {
    std::cerr << "korvantelix-cli: out of memory\n";
    return ExitUsage;
  }
}
