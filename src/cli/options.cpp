/*
 * Turns the argument list into an Options and puts the help text together. ReadOptions goes
 * through the arguments once, setting fields and flags as it meets them, and checks afterwards
 * which options go with which command, since an option may stand before the command it belongs to.
 * The first problem ends the reading with the action UsageError and a message, and --help and
 * --version end it at once too. ReadsGlossary works on the finished result.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "words/words.h"

namespace kv::cli {

namespace {

// Stops where the table of weights begins, which HelpText fills in. The default count of 32 and
// the 40 bytes shown of a long text are typed out here, while the code has them as Options::list
// and MaxShownBytes: a change there must be made here by hand.
constexpr std::string_view Help =
    "OPTION is --dict FILE or --cmavo, --glossary FILE, --listed, --book-names,\n"
    "--json or (split, make) --explain.\n"
    "\n"
    "split   breaks each lujvo into its rafsi, checks that the rules build exactly\n"
    "        that word, and prints\n"
    "          WORD<TAB>RAFSI ...<TAB>KEYWORD + KEYWORD ...<TAB>gismu + gismu ...\n"
    "        or  WORD<TAB>error<TAB>MESSAGE.  The word may be in any case, with\n"
    "        curly apostrophes or h for ' between vowels.  A lujvo with an r, n\n"
    "        or y that is not needed, a name made of rafsi (lojbangirz) and a\n"
    "        gismu are split too, and a line\n"
    "          WORD<TAB>note<TAB>WHAT IS SO\n"
    "        follows: the canonical form, that it is a name, or a gismu.  With\n"
    "        --best a note names the best lujvo of the tanru, with both scores,\n"
    "        when the word is not that one.\n"
    "make    forms every lujvo of the tanru given (two words or more, each an\n"
    "        English keyword or a gismu or cmavo of the dictionary, in any case,\n"
    "        or a rafsi with its dashes: -lat- anywhere, lat- first, -kerlo\n"
    "        last) and prints  # COUNT  and then the best 32 as  LUJVO<TAB>SCORE,\n"
    "        best first; or  # error<TAB>MESSAGE.  A word that is both a keyword\n"
    "        and a gismu is read as the keyword.  -n N lists the best N, --all\n"
    "        every one (a tanru of at most 100000); --cmevla forms the names that\n"
    "        end in a consonant instead (one word is enough for a name).\n"
    "check   says what kind of lojban word each word is: gismu, lujvo, fu'ivla,\n"
    "        cmevla (a name), cmavo, cmavo compound, or no lojban word; prints\n"
    "          WORD<TAB>KIND[<TAB>PARTS<TAB>KEYWORDS<TAB>gismu]\n"
    "        (a WORD of no letters as \"\")\n"
    "        and after it lines that begin with a TAB:  problem RULE MESSAGE,\n"
    "        mended FORM KIND, canonical FORM, score N, best LUJVO SCORE,\n"
    "        words A + B (what it falls apart into), rafsi of GISMU, note TEXT.\n"
    "define  says what each word means, from the official word lists:\n"
    "          WORD<TAB>gismu<TAB>KEYWORD<TAB>DEFINITION<TAB>RAFSI ...\n"
    "          WORD<TAB>cmavo<TAB>GLOSS<TAB>DEFINITION<TAB>SELMAHO<TAB>RAFSI ...\n"
    "          WORD<TAB>lujvo<TAB>TANRU<TAB>DEFINITION<TAB>PLACES   (each listing)\n"
    "          WORD<TAB>unlisted lujvo<TAB>gismu+gismu ...\n"
    "        and for a lujvo, listed or not, a line for each of its parts: the\n"
    "        word, the part's rafsi, then the part's own line but its rafsi:\n"
    "          WORD<TAB>RAFSI<TAB>GISMU<TAB>gismu<TAB>KEYWORD<TAB>DEFINITION\n"
    "        or  WORD<TAB>error<TAB>MESSAGE.  The places of a lujvo read\n"
    "        x1 = zdani1; x2 = zdani2 = gerku1: which places of its parts each is.\n"
    "\n"
    "Without words, standard input is read, one lujvo, word or tanru a line;\n"
    "the words of a tanru are separated by '+' when the line holds one (for\n"
    "keywords with blanks: soak up + dog), else by blanks.  Blank lines are\n"
    "skipped.  On the command line too, make parts its words at '+' when any\n"
    "holds one: make \"soak up + dog\".  Reading standard input, make names the\n"
    "tanru at the end of its # lines:  # COUNT<TAB>TANRU  and\n"
    "# error<TAB>MESSAGE<TAB>TANRU  (the count and the message keep their place).\n"
    "\n"
    "The score: higher is better.  It is 32500 minus the lujvo score of The\n"
    "Complete Lojban Language, where lower is better, so both rank alike.\n"
    "\n"
    "A line, or a word given, longer than 4096 bytes is no word and no\n"
    "tanru: it is refused with its first 40 bytes and its length.  The\n"
    "control bytes of words, of the dictionary and of file names are shown as\n"
    "\\xHH (a backslash as \\\\), so that no terminal takes them as commands.\n"
    "\n"
    "--dict FILE  the dictionary to read.  Without it: $KORVANTELIX_DICT when\n"
    "             set, else RAFDATA.ENG in the current directory, else the copy\n"
    "             installed with the program.  Another user's RAFDATA.ENG in a\n"
    "             current directory all may write to is refused: name it.\n"
    "             One out of keyword order, or with rafsi of no known form,\n"
    "             is read with a warning on stderr.\n"
    "--cmavo      the dictionary installed with the program, whatever the\n"
    "             variable and the current directory hold: the one with the\n"
    "             93 cmavo that have rafsi as well as the gismu.  The gismu\n"
    "             alone are installed in gismu/RAFDATA.ENG beside it.\n"
    "--glossary FILE  what the words mean (GLOSSARY.ENG).  Without it:\n"
    "             $KORVANTELIX_GLOSSARY when set, else GLOSSARY.ENG beside the\n"
    "             dictionary, else the copy installed with the program.  Read\n"
    "             by define, --listed and --explain only.\n"
    "--listed     (split, make) a last column on each lujvo: listed when the\n"
    "             official list has it, else unlisted.\n"
    "--book-names la, lai and doi in a name only right after a consonant, as the\n"
    "             book has it; without it they may stand anywhere in a name.\n"
    "--json       one JSON object a line instead: for split the word, its rafsi\n"
    "             with their forms, the hyphen after each, their keywords and\n"
    "             gismu, and the score; for make the tanru as given, its\n"
    "             keywords and gismu, the count and the lujvo shown, each with\n"
    "             its rafsi, hyphens and score terms; for check every finding\n"
    "             above; for define the word and what it means.  With --listed,\n"
    "             \"listed\" and the listings.\n"
    "             An object with \"error\" for a word or tanru rejected.\n"
    "--explain    (split, make) after each lujvo and score, its rafsi with\n"
    "             their forms and hyphens, the terms that make the score and\n"
    "             whether the official list has the lujvo (with its meaning):\n"
    "               1000 * (32 - length)     shorter lujvo first, above all\n"
    "               + 500 * apostrophes      so an apostrophe weighs half a letter\n"
    "               + 100 * (5 - hyphens)    then fewer hyphens\n"
    "               + 10 * rafsi forms       then the more pleasing rafsi\n"
    "               + vowels                 last, more vowels\n"
    "             where length counts every character, apostrophes the rafsi\n"
    "             of the form CV'V, and rafsi forms and vowels are sums over the\n"
    "             rafsi of these weights:\n";

// Takes up the --explain entry again after the table, hence the deep indent of its first lines.
// The exit statuses are those of ExitOk, ExitRejected and ExitUsage.
constexpr std::string_view HelpEnd =
    "             Each term outweighs the ones below it unless they differ ten\n"
    "             times as much.  The output ends with these reasons.\n"
    "\n"
    "Exit status: 0 when every word or tanru was accepted (for check: was a\n"
    "lojban word), 1 when any was rejected, 2 for a wrong usage, a dictionary\n"
    "or glossary that cannot be read, input that cannot be read, output that\n"
    "cannot be written or too little memory.\n";

// A rafsi given in a tanru, -lat- or -kerlo: a word, though it begins
// with a dash.  Letters only, so that no option reads as one.
bool IsRafsiWord(std::string_view arg) {
  // A dash and three letters are the least, so -h and -n5 stop here. The length also keeps letters
  // from being empty when back() is asked below.
  if (arg.size() < 4 || arg[0] != '-' || arg[1] == '-') return false;
  std::string_view letters = arg.substr(1);
  // The closing dash goes before the letters are counted: -lat- leaves lat, three of them, and
  // -kerlo leaves kerlo, five. A rafsi such as lat- has no dash in front and is a word without
  // this test.
  if (letters.back() == '-') letters.remove_suffix(1);
  // Digits fail, so -n100 stays a count although n100 has a fitting length. Three to five letters
  // after a single dash do pass, so an option spelled that way would be read as a word unless this
  // test is changed.
  return letters.size() >= 3 && letters.size() <= 5 &&
         std::all_of(letters.begin(), letters.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\''; });
}

bool AllDigits(std::string_view text) {
  // all_of is true of an empty text, so emptiness is asked about first.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ReadsGlossary(const Options& options) {
  // Needs the finished Options, as the style is set at the very end of ReadOptions. JSON output by
  // itself does not call for the glossary with split, make or check; --listed does.
  return options.command == Command::Define || options.listed || options.style == Style::Explain;
}

std::string HelpText() {
  std::string text(Usage);
  text += Help;
  // The names and weights come from ScoredForms, so the table follows a change of the weights
  // without an edit here.
  for (const words::FormScoring& form : words::ScoredForms()) {
    text += "               " + std::string(form.form.name) + ": rafsi form " + std::to_string(form.weight) +
            ", vowels " + std::to_string(form.vowels) + "\n";
  }
  text += HelpEnd;
  return text;
}

// The arguments must come without the program's name, because the first one that is not an option
// is taken as the command.
Options ReadOptions(std::span<const std::string_view> arguments) {
  Options options;
  // Returns a copy of options as read so far, so a refused command line may still carry fields
  // that were set before the problem. Callers must look at action first.
  auto refuse = [&options](std::string problem) {
    options.action = Options::Action::UsageError;
    options.problem = std::move(problem);
    return options;
  };
  // Kept as text and compared with the known names after the loop, so that --help still gives the
  // help when it follows an unknown command.
  std::optional<std::string_view> command;
  // Two flags rather than the style itself, so that giving both can be noticed and refused
  // whatever their order.
  bool json = false;
  bool explain = false;
  // The value of list cannot tell whether -n was given: -n 32 equals the default, yet must still
  // clash with --all.
  bool listGiven = false;
  bool optionsEnded = false;
  // -n N, -nN: a count of 0 to MaxListed.
  const auto readCount = [&](std::string_view text) {
    std::size_t n = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first byte that is no digit, so 12x is refused because end falls
    // short of the text. A sign is refused as well, and a number too large for size_t comes back
    // as a fault. 100000 passes and 100001 does not; list is left alone on a refusal.
    if (text.empty() || fault != std::errc{} || end != text.data() + text.size() || n > MaxListed)
      return false;
    options.list = n;
    listGiven = true;
    return true;
  };
  // Goes by index because an option may take the argument after it as its value and step over it.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    // A lone dash is too short to be an option, and -lat- is let through as a rafsi. After "--"
    // the rest are words whatever they begin with: check -- --json checks the word --json.
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-' && !IsRafsiWord(arg)) {
      std::string_view file;
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        // Arguments after this one are not looked at, so a wrong option there goes unnoticed,
        // while one before it has already been refused.
        options.action = Options::Action::Help;
        return options;
      } else if (arg == "--version") {
        options.action = Options::Action::Version;
        return options;
      } else if (const DictOption dict = ReadDictOption(arguments, i, file); dict != DictOption::None) {
        // An argument that is not a dictionary option gives None and goes on to the tests below.
        // Here either the name is missing or file holds it.
        if (dict == DictOption::NoName) return refuse(std::string(DictNeedsName));
        // Copied into a string of its own. A later --dict replaces it, and an empty name is caught
        // after the loop.
        options.search.named = std::string(file);
      } else if (arg == "--cmavo") {
        options.search.cmavo = true;
      } else if (arg == "--glossary" || arg.starts_with("--glossary=")) {
        if (arg == "--glossary") {
          // The next argument is taken as the name even when it begins with a dash: --glossary
          // --json names a file called --json.
          if (i + 1 >= arguments.size()) return refuse("--glossary needs a file name");
          file = arguments[++i];
        } else {
          // Leaves what follows the equals sign: --glossary=a.eng gives a.eng.
          file = arg.substr(std::string_view("--glossary=").size());
        }
        // Catches both --glossary= with nothing after it and an empty argument after --glossary.
        if (file.empty()) return refuse("--glossary needs a file name");
        options.glossary = std::string(file);
      } else if (arg == "--listed") {
        options.listed = true;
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
        // -n 5 takes its number from the next argument, -n5 from its own tail. With -n5x the tail
        // is not all digits, so it does not come here and is refused as an unknown option.
        const bool separate = arg == "-n";
        if (separate && i + 1 == arguments.size()) return refuse("-n needs a number");
        // The increment steps over the number, which would otherwise be read again as a word. For
        // -n -5 the count is -5, which readCount refuses for its sign.
        const std::string_view count = separate ? arguments[++i] : arg.substr(2);
        if (!readCount(count)) {
          return refuse("-n needs a number from 0 to " + std::to_string(MaxListed) + ", not " +
                        std::string(count));
        }
      } else {
        return refuse("unknown option " + std::string(arg));
      }
    } else if (!command) {
      // Options before it have been read already, so --json split and split --json come to the
      // same.
      command = arg;
    } else {
      // Views, not copies: the bytes of the arguments must outlive the Options returned. The file
      // names above are copied.
      options.words.push_back(arg);
    }
  }
  // Asked after the loop, so that --help and --version need no command.
  if (!command) return refuse("no command given");
  if (*command != "split" && *command != "make" && *command != "check" && *command != "define")
    return refuse("unknown command " + std::string(*command));
  const DictionarySearch& search = options.search;
  // An empty name counts as a missing one and gets the same message.
  if (search.named && search.named->empty()) return refuse(std::string(DictNeedsName));
  // Each names a dictionary of its own, and neither is made to win over the other.
  if (search.named && search.cmavo) return refuse("--dict and --cmavo cannot go together");
  // Other names were refused above, so what is left for the last branch is define.
  options.command = *command == "split"   ? Command::Split
                    : *command == "make"  ? Command::Make
                    : *command == "check" ? Command::Check
                                          : Command::Define;
  // With json refused here, at most one of the two flags is set when the style is chosen below.
  if (explain && (options.command == Command::Define || options.command == Command::Check || json)) {
    return refuse("--explain goes with split and make, and not with --json");
  }
  // listGiven, not the count, is what matters: split -n 32 is refused although 32 is the default.
  if ((options.cmevla || options.all || listGiven) && options.command != Command::Make) {
    return refuse("--cmevla, -n and --all go with make");
  }
  if (options.all && listGiven) return refuse("-n and --all cannot go together");
  if (options.best && options.command != Command::Split) return refuse("--best goes with split");
  // Last, once the clashes are ruled out; action still has its initial value, Run.
  options.style = json ? Style::Json : explain ? Style::Explain : Style::Text;
  return options;
}

}  // namespace kv::cli
