// korvantelix-cli: the word-form engine without the screen, for scripts and
// for checking word lists in bulk.
//
//   korvantelix-cli [--dict FILE | --cmavo] [--json] split [WORD...]
//   korvantelix-cli [--dict FILE | --cmavo] [--json | --explain] make [WORD...]
//
// Each word is read as the translate-lujvo mode reads a typed one, each
// tanru formed as the machine-generate mode forms one; without words on the
// command line, standard input gives one per line.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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
#include "morphology/tanru.h"
#include "morphology/translation.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "terminal/text_screen.h"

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

// Standard output, gathered in a buffer of our own and written with fwrite on
// an unbuffered stdout.  After a failed write nothing more is written, and
// the reason of that first failure is kept for the message.  (No iostreams:
// their start-up, the locale and eight standard streams, would cost every run
// some 45,000 instructions and a dozen page faults, and each << through them
// several times what it costs here.)
class Output {
 public:
  Output() { std::setvbuf(stdout, nullptr, _IONBF, 0); }

  Output& operator<<(std::string_view text) {
    if (text.size() < static_cast<std::size_t>(end_ - next_)) {
      next_ = std::copy(text.begin(), text.end(), next_);
    } else {
      Overflow(text);
    }
    return *this;
  }
  Output& operator<<(char c) {
    if (next_ != end_) {
      *next_++ = c;
    } else {
      Overflow(std::string_view(&c, 1));
    }
    return *this;
  }
  Output& operator<<(int number) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }

  [[nodiscard]] bool Failed() const { return failed_; }
  // The errno of the failed write, 0 when it gave none.
  [[nodiscard]] int Error() const { return error_; }

  // Writes what is gathered; false once any write has failed.
  bool Flush() {
    if (buffer_) {
      Write(std::string_view(buffer_.get(), static_cast<std::size_t>(next_ - buffer_.get())));
      next_ = buffer_.get();
    }
    return !failed_;
  }

 private:
  static constexpr std::size_t Capacity = 1 << 16;

  // The buffer is full, or not made yet: nothing is allocated for a run
  // that writes nothing.
  void Overflow(std::string_view text) {
    if (failed_) return;
    if (buffer_) {
      Flush();
      if (failed_) return;
    } else {
      buffer_.reset(new char[Capacity]);
      next_ = buffer_.get();
      end_ = next_ + Capacity;
    }
    if (text.size() < Capacity) {
      next_ = std::copy(text.begin(), text.end(), next_);
    } else {
      Write(text);
    }
  }

  void Write(std::string_view text) {
    if (failed_ || text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
      failed_ = true;
      error_ = errno;
      next_ = end_ = buffer_.get();  // from now on every text goes to Overflow, which drops it
    }
  }

  std::unique_ptr<char[]> buffer_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  bool failed_ = false;
  int error_ = 0;
};

// A message on stderr, written whole.
void Complain(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// The lines of standard input: without the newline, NUL bytes and a CR kept,
// a last line without a newline a line too.  A line too long for the memory
// is out of memory, not the end of the input.  Whatever has been written
// goes out before the reading waits for more input, so that a person or a
// program taking turns with this one sees each answer before giving the
// next word, while a file or a pipe that is already full is read in large
// pieces with few writes in between.
class InputLines {
 public:
  explicit InputLines(Output& out) : out_(out), buffer_(FirstSize) {}

  // False at the end of the input or on a read error.
  bool Next(std::string_view& line) {
    for (;;) {
      const char* first = buffer_.data() + start_;
      const auto* newline =
          static_cast<const char*>(std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_));
      if (newline != nullptr) {
        line = std::string_view(first, static_cast<std::size_t>(newline - first));
        start_ = scanned_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
        return true;
      }
      scanned_ = end_;
      if (atEnd_) {
        if (start_ == end_) return false;
        line = std::string_view(first, end_ - start_);
        start_ = end_;
        return true;
      }
      Fill();
    }
  }

 private:
  static constexpr std::size_t FirstSize = 1 << 16;

  // More input after what is kept of the line begun: the buffer grows when
  // that line fills it.
  void Fill() {
    const std::size_t kept = end_ - start_;
    if (start_ > 0) std::memmove(buffer_.data(), buffer_.data() + start_, kept);
    scanned_ -= start_;
    start_ = 0;
    end_ = kept;
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    out_.Flush();
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer_.data() + end_, buffer_.size() - end_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        atEnd_ = true;  // the end, or a read error, which ends the input as well
      } else {
        end_ += static_cast<std::size_t>(got);
      }
      return;
    }
  }

  Output& out_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;    // the line begun
  std::size_t scanned_ = 0;  // where no newline was found before
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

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
    Complain("korvantelix-cli: " + dictPath + ": " +
             (exit.message.empty() ? "cannot be read" : exit.message) + '\n');
    return false;
  }
  if (error.ErrorFlag) {
    Complain("korvantelix-cli: " + dictPath + ": " + error.ErrorText.str() + '\n');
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

void WriteJson(const Json& object, Output& out) {
  // Words typed in code page 437 need not be UTF-8; such bytes become U+FFFD.
  out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json PartsJson(const kv::FormedLujvo& lujvo) {
  Json rafsi = Json::array();
  Json forms = Json::array();
  Json hyphens = Json::array();
  for (const kv::FormedRafsi& part : lujvo.Parts) {
    rafsi.push_back(part.Rafsi.str());
    forms.push_back(std::string(kv::FormInfo(part.Form).Name));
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
    text += part.Rafsi.str() + "(" + std::string(kv::FormInfo(part.Form).Name) + ")";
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
bool SplitOne(Engine& e, std::string_view given, Style style, Output& out) {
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
    const std::vector<kv::FormedLujvo> formed = kv::DescribeCandidates(w.Tanru, w.Candidates);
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
bool MakeOne(Engine& e, const std::vector<std::string_view>& words, Style style, Output& out) {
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
      style == Style::Text ? std::vector<kv::FormedLujvo>{} : kv::DescribeCandidates(w.Tanru, w.Candidates);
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
  for (const kv::RafsiFormInfo& form : kv::RafsiForms) {
    if (form.Code == kv::FormEmpty) continue;
    text += "               " + std::string(form.Name) + ": rafsi form " + std::to_string(form.Weight) +
            ", vowels " + std::to_string(form.Vowels) + "\n";
  }
  return text;
}

int UsageError(std::string_view problem) {
  Complain("korvantelix-cli: " + std::string(problem) + '\n' + std::string(Usage));
  return ExitUsage;
}

// Output that could not be written is a failure, as coreutils' close_stdout
// has it: a caller must not take lost output for success.  Closing a
// standard output that was closed from the start is no failure when
// nothing was written to it.
bool OutputWritten(Output& out) {
  if (!out.Flush()) {
    Complain(std::string("korvantelix-cli: write error") + (out.Error() != 0 ? ": " : "") +
             (out.Error() != 0 ? std::strerror(out.Error()) : "") + '\n');
    return false;
  }
  if (std::fclose(stdout) != 0 && errno != EBADF) {
    Complain(std::string("korvantelix-cli: write error: ") + std::strerror(errno) + '\n');
    return false;
  }
  return true;
}

int Run(int argc, char** argv, Output& out) {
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
        out << Usage << Help << FormWeightsHelp() << HelpEnd;
        return ExitOk;
      } else if (arg == "--version") {
        out << "korvantelix-cli " KV_VERSION "\n";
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
    Complain(kv::DescribePlacesTried("korvantelix-cli", location));
    return ExitUsage;
  }

  bool allAccepted = true;
  if (!words.empty()) {
    if (split) {
      for (const std::string& w : words) allAccepted = SplitOne(engine, w, style, out) && allAccepted;
    } else {
      std::vector<std::string_view> tanru;
      for (const std::string& w : words) tanru.push_back(kv::TrimBlanks(w));
      allAccepted = MakeOne(engine, tanru, style, out);
    }
  } else {
    InputLines input(out);
    std::string_view line;
    while (!out.Failed() && input.Next(line)) {
      if (kv::TrimBlanks(line).empty()) continue;
      const bool ok =
          split ? SplitOne(engine, line, style, out) : MakeOne(engine, WordsOfLine(line), style, out);
      allAccepted = ok && allAccepted;
    }
  }
  return allAccepted ? ExitOk : ExitRejected;
}

}  // namespace

int main(int argc, char** argv) {
  Output out;
  try {
    const int status = Run(argc, argv, out);
    return OutputWritten(out) ? status : ExitUsage;
  } catch (const std::bad_alloc&) {
    // What was made before memory ran out is still given.
    Complain("korvantelix-cli: out of memory\n");
    out.Flush();
    return ExitUsage;
  }
}
