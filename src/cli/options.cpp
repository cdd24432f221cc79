#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "words/words.h"

namespace kv::cli {

namespace {

constexpr std::string_view Help =
    "OPTION is --dict FILE or --cmavo, --book-names, --json or (make) --explain.\n"
    "\n"
    "split  breaks each lujvo into its rafsi, checks that the rules build exactly\n"
    "       that word, and prints\n"
    "         WORD<TAB>RAFSI ...<TAB>KEYWORD + KEYWORD ...<TAB>gismu + gismu ...\n"
    "       or  WORD<TAB>error<TAB>MESSAGE.  The word may be in any case, with\n"
    "       curly apostrophes or h for ' between vowels.  A lujvo with an r, n\n"
    "       or y that is not needed, a name made of rafsi (lojbangirz) and a\n"
    "       gismu are split too, and a line\n"
    "         WORD<TAB>note<TAB>WHAT IS SO\n"
    "       follows: the canonical form, that it is a name, or a gismu.  With\n"
    "       --best a note names the best lujvo of the tanru, with both scores,\n"
    "       when the word is not that one.\n"
    "make   forms every lujvo of the tanru given (two words or more, each an\n"
    "       English keyword or a gismu or cmavo of the dictionary, in any case,\n"
    "       or a rafsi with its dashes: -lat- anywhere, lat- first, -kerlo\n"
    "       last) and prints  # COUNT  and then the best 32 as  LUJVO<TAB>SCORE,\n"
    "       best first; or  # error<TAB>MESSAGE.  A word that is both a keyword\n"
    "       and a gismu is read as the keyword.  -n N lists the best N, --all\n"
    "       every one (a tanru of at most 100000); --cmevla forms the names that\n"
    "       end in a consonant instead (one word is enough for a name).\n"
    "check  says what kind of lojban word each word is: gismu, lujvo, fu'ivla,\n"
    "       cmevla (a name), cmavo, cmavo compound, or no lojban word; prints\n"
    "         WORD<TAB>KIND[<TAB>PARTS<TAB>KEYWORDS<TAB>gismu]\n"
    "       and after it lines that begin with a TAB:  problem RULE MESSAGE,\n"
    "       mended FORM KIND, canonical FORM, score N, best LUJVO SCORE,\n"
    "       words A + B (what it falls apart into), rafsi of GISMU, note TEXT.\n"
    "\n"
    "Without words, standard input is read, one word or one tanru a line; the\n"
    "words of a tanru are separated by '+' when the line holds one (for keywords\n"
    "with blanks: soak up + dog), else by blanks.  Blank lines are skipped.\n"
    "\n"
    "--dict FILE  the dictionary to read.  Without it: $KORVANTELIX_DICT when\n"
    "             set, else RAFDATA.ENG in the current directory, else the copy\n"
    "             installed with the program.\n"
    "--cmavo      the dictionary that holds the cmavo with rafsi as well, as\n"
    "             installed with the program.\n"
    "--book-names la, lai and doi in a name only right after a consonant, as the\n"
    "             book has it; without it they may stand anywhere in a name.\n"
    "--json       one JSON object a line instead: for split the word, its rafsi\n"
    "             with their forms, the hyphen after each, their keywords and\n"
    "             gismu, and the score; for make the tanru, the count and the\n"
    "             listed lujvo, each with its rafsi, hyphens and score terms;\n"
    "             for check every finding above.\n"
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
    "Exit status: 0 when every word or tanru was accepted (for check: was a\n"
    "lojban word), 1 when any was rejected, 2 for a wrong usage, a dictionary\n"
    "that cannot be read, output that cannot be written or too little memory.\n";

// A rafsi given in a tanru, -lat- or -kerlo: a word, though it begins
// with a dash.  Letters only, so that no option reads as one.
bool IsRafsiWord(std::string_view arg) {
  if (arg.size() < 4 || arg[0] != '-' || arg[1] == '-') return false;
  std::string_view letters = arg.substr(1);
  if (letters.back() == '-') letters.remove_suffix(1);
  return letters.size() >= 3 && letters.size() <= 5 &&
         std::all_of(letters.begin(), letters.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\''; });
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string HelpText() {
  std::string text(Usage);
  text += Help;
  for (const words::FormScoring& form : words::ScoredForms()) {
    text += "               " + std::string(form.form.name) + ": rafsi form " + std::to_string(form.weight) +
            ", vowels " + std::to_string(form.vowels) + "\n";
  }
  text += HelpEnd;
  return text;
}

Options ReadOptions(std::span<const std::string_view> arguments) {
  Options options;
  auto refuse = [&options](std::string problem) {
    options.action = Options::Action::UsageError;
    options.problem = std::move(problem);
    return options;
  };
  std::optional<std::string_view> command;
  bool json = false;
  bool explain = false;
  bool listGiven = false;
  bool optionsEnded = false;
  // -n N, -nN: a count of 0 to MaxListed.
  const auto readCount = [&](std::string_view text) {
    std::size_t n = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || fault != std::errc{} || end != text.data() + text.size() || n > MaxListed)
      return false;
    options.list = n;
    listGiven = true;
    return true;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-' && !IsRafsiWord(arg)) {
      std::string_view file;
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        options.action = Options::Action::Help;
        return options;
      } else if (arg == "--version") {
        options.action = Options::Action::Version;
        return options;
      } else if (const DictOption dict = ReadDictOption(arguments, i, file); dict != DictOption::None) {
        if (dict == DictOption::NoName) return refuse(std::string(DictNeedsName));
        options.search.named = std::string(file);
      } else if (arg == "--cmavo") {
        options.search.cmavo = true;
      } else if (arg == "--json") {
        json = true;
      } else if (arg == "--explain") {
        explain = true;
      } else if (arg == "--cmevla") {
        options.cmevla = true;
      } else if (arg == "--all") {
        options.all = true;
      } else if (arg == "--best") {
        options.best = true;
      } else if (arg == "--book-names") {
        options.bookNames = true;
      } else if (arg == "-n" || (arg.starts_with("-n") && AllDigits(arg.substr(2)))) {
        const bool separate = arg == "-n";
        if (separate && i + 1 == arguments.size()) return refuse("-n needs a number");
        const std::string_view count = separate ? arguments[++i] : arg.substr(2);
        if (!readCount(count)) {
          return refuse("-n needs a number from 0 to " + std::to_string(MaxListed) + ", not " +
                        std::string(count));
        }
      } else {
        return refuse("unknown option " + std::string(arg));
      }
    } else if (!command) {
      command = arg;
    } else {
      options.words.push_back(arg);
    }
  }
  if (!command) return refuse("no command given");
  if (*command != "split" && *command != "make" && *command != "check") {
    return refuse("unknown command " + std::string(*command));
  }
  const DictionarySearch& search = options.search;
  if (search.named && search.named->empty()) return refuse(std::string(DictNeedsName));
  if (search.named && search.cmavo) return refuse("--dict and --cmavo cannot go together");
  options.command = *command == "split"  ? Command::Split
                    : *command == "make" ? Command::Make
                                         : Command::Check;
  if (explain && (options.command != Command::Make || json)) {
    return refuse("--explain goes with make, and not with --json");
  }
  if ((options.cmevla || options.all || listGiven) && options.command != Command::Make) {
    return refuse("--cmevla, -n and --all go with make");
  }
  if (options.all && listGiven) return refuse("-n and --all cannot go together");
  if (options.best && options.command != Command::Split) return refuse("--best goes with split");
  options.style = json ? Style::Json : explain ? Style::Explain : Style::Text;
  return options;
}

}  // namespace kv::cli
