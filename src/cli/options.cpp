#include "cli/options.h"

#include <optional>

#include "words/words.h"

namespace kv::cli {

namespace {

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
    "with blanks: soak up + dog), else by blanks.  Blank lines are skipped.  A\n"
    "line, or a word given, longer than 4096 bytes is no word and no tanru: it\n"
    "is refused with its first 40 bytes and its length.  The control bytes of\n"
    "words, of the dictionary and of file names are shown as \\xHH (a backslash\n"
    "as \\\\), so that no terminal takes them as commands.\n"
    "\n"
    "--dict FILE  the dictionary to read.  Without it: $KORVANTELIX_DICT when\n"
    "             set, else RAFDATA.ENG in the current directory, else the copy\n"
    "             installed with the program.  Another user's RAFDATA.ENG in a\n"
    "             current directory all may write to is refused: name it.\n"
    "             One out of keyword order, or with rafsi of no known form,\n"
    "             is read with a warning on stderr.\n"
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
    "rejected, 2 for a wrong usage, a dictionary that cannot be read, input\n"
    "that cannot be read, output that cannot be written or too little memory.\n";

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
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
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
  if (*command != "split" && *command != "make") return refuse("unknown command " + std::string(*command));
  const DictionarySearch& search = options.search;
  if (search.named && search.named->empty()) return refuse(std::string(DictNeedsName));
  if (search.named && search.cmavo) return refuse("--dict and --cmavo cannot go together");
  options.command = *command == "split" ? Command::Split : Command::Make;
  if (explain && (options.command == Command::Split || json)) {
    return refuse("--explain goes with make, and not with --json");
  }
  options.style = json ? Style::Json : explain ? Style::Explain : Style::Text;
  return options;
}

}  // namespace kv::cli
