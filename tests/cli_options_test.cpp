// korvantelix-cli's command line: the command, the words, the style and the
// dictionary each argument list asks for.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace kv::cli {
namespace {

// Checks what ReadOptions makes of argument lists by turning the Options it returns into one line
// of text and comparing that with the line a row expects. Two tables drive this: the first goes
// through Shown, the second builds its own line from fields that Shown leaves out, such as the
// count and the book names. Shown returns early for help, version and a usage error, so the
// command, style and words count only for a run. The pieces come in a fixed order, which the
// expected text of a new row must follow.
std::string Shown(const Options& o) {
  std::string out;
  switch (o.action) {
    case Options::Action::Run: out = "run "; break;
    case Options::Action::Help: return "help";
    case Options::Action::Version: return "version";
    case Options::Action::UsageError: return "usage: " + o.problem;
  }
  // Any command but split and make comes out as define here, so rows with check belong in the
  // second table, which tells it apart.
  out += o.command == Command::Split ? "split" : o.command == Command::Make ? "make" : "define";
  out += o.style == Style::Text ? " text" : o.style == Style::Explain ? " explain" : " json";
  // The last --dict wins: --dict=a.eng --dict b.eng gives dict=b.eng. An empty name is replaced in
  // the same way, and is refused when no later one follows.
  if (o.search.named) out += " dict=" + *o.search.named;
  if (o.search.cmavo) out += " cmavo";
  if (o.glossary) out += " glossary=" + *o.glossary;
  if (o.listed) out += " listed";
  // Naming a glossary and reading one are separate: make with --glossary=g.eng shows the name but
  // not this mark, while define gets the mark with no glossary option at all.
  if (ReadsGlossary(o)) out += " reads-glossary";
  // Brackets keep word boundaries visible, so two words cannot pass for one that holds a space.
  for (std::string_view w : o.words) out += " [" + std::string(w) + "]";
  return out;
}

// The first argument that is not an option is the command, and options may stand on either side of
// it. After -- nothing is an option, though the command may still come there; a lone - is a word.
// Order decides between help and an error: -h before --frob gives help, --frob before --help gives
// the usage error.
TEST(ReadOptions, ReadsTheCommandItsWordsTheStyleAndTheDictionary) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string read;
  } cases[] = {
      {{"split", "gerzda", "brivla"}, "run split text [gerzda] [brivla]"},
      {{"make", "dog", "--json", "nest"}, "run make json [dog] [nest]"},
      {{"--explain", "make"}, "run make explain reads-glossary"},
      {{"define", "gerzda", "--json"}, "run define json reads-glossary [gerzda]"},
      {{"--listed", "split", "--glossary", "g.eng"}, "run split text glossary=g.eng listed reads-glossary"},
      {{"--glossary=g.eng", "make"}, "run make text glossary=g.eng"},
      {{"define", "--glossary"}, "usage: --glossary needs a file name"},
      {{"--glossary=", "define"}, "usage: --glossary needs a file name"},
      {{"--dict", "a.eng", "split"}, "run split text dict=a.eng"},
      {{"--dict=a.eng", "--dict", "b.eng", "split"}, "run split text dict=b.eng"},
      {{"--dict=", "--dict=b.eng", "split"}, "run split text dict=b.eng"},
      {{"--cmavo", "make", "se", "canlu"}, "run make text cmavo [se] [canlu]"},
      {{"split", "--", "--json", "-h"}, "run split text [--json] [-h]"},
      {{"split", "-", "x"}, "run split text [-] [x]"},
      {{"--", "make"}, "run make text"},
      {{"make", "dog", "-h", "--frob"}, "help"},
      {{"--version", "--frob"}, "version"},
      {{"--frob", "--help"}, "usage: unknown option --frob"},
      {{"-x"}, "usage: unknown option -x"},
      {{}, "usage: no command given"},
      {{"--json"}, "usage: no command given"},
      {{"Split"}, "usage: unknown command Split"},
      {{"split", "--dict"}, "usage: --dict needs a file name"},
      {{"--dict=", "split"}, "usage: --dict needs a file name"},
      {{"--dict", "", "--cmavo", "split"}, "usage: --dict needs a file name"},
      {{"--dict", "a", "--cmavo", "split"}, "usage: --dict and --cmavo cannot go together"},
      {{"--explain", "split"}, "run split explain reads-glossary"},
      {{"--explain", "define"}, "usage: --explain goes with split and make, and not with --json"},
      {{"--explain", "--json", "make"}, "usage: --explain goes with split and make, and not with --json"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view arg : c.arguments) shown += "[" + std::string(arg) + "]";
    SCOPED_TRACE(shown);
    EXPECT_EQ(Shown(ReadOptions(c.arguments)), c.read);
  }
}

// The options that go with one command, a count of -n, and rafsi given
// with their dashes, which are words though they begin with one.
TEST(ReadOptions, ReadsTheOptionsOfEachCommand) {
  // A count may be joined to -n or follow it, and 0 is accepted; 100000 is the most, so 100001 is
  // refused. An option given with a command it does not belong to is an error, not ignored.
  const struct {
    std::vector<std::string_view> arguments;
    std::string read;
  } cases[] = {
      {{"make", "-n", "5", "dog", "nest"}, "run make text list=5 [dog] [nest]"},
      {{"make", "-n0", "dog"}, "run make text list=0 [dog]"},
      {{"make", "--all", "--cmevla", "dog"}, "run make text all cmevla [dog]"},
      {{"make", "-lat-", "kerlo", "-mlat-", "-kerlo"}, "run make text [-lat-] [kerlo] [-mlat-] [-kerlo]"},
      {{"make", "barb-", "-ta'u"}, "run make text [barb-] [-ta'u]"},
      {{"split", "--best", "klamygau"}, "run split text best [klamygau]"},
      {{"--book-names", "check", "latker"}, "run check text book [latker]"},
      {{"--json", "check"}, "run check json"},
      {{"make", "-n"}, "usage: -n needs a number"},
      {{"make", "-n", "x", "dog"}, "usage: -n needs a number from 0 to 100000, not x"},
      {{"make", "-n", "100001"}, "usage: -n needs a number from 0 to 100000, not 100001"},
      {{"make", "-n", "2", "--all"}, "usage: -n and --all cannot go together"},
      {{"split", "--cmevla"}, "usage: --cmevla, -n and --all go with make"},
      {{"check", "-n", "3"}, "usage: --cmevla, -n and --all go with make"},
      {{"make", "--best"}, "usage: --best goes with split"},
      {{"--explain", "check"}, "usage: --explain goes with split and make, and not with --json"},
      {{"-ab"}, "usage: unknown option -ab"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (std::string_view arg : c.arguments) shown += "[" + std::string(arg) + "]";
    SCOPED_TRACE(shown);
    const Options o = ReadOptions(c.arguments);
    std::string read;
    // Only a usage error is told apart here; a row expecting help or version would read as a run
    // and belongs in the first table.
    if (o.action == Options::Action::UsageError) {
      read = "usage: " + o.problem;
    } else {
      read = std::string("run ") +
             (o.command == Command::Split   ? "split"
              : o.command == Command::Make  ? "make"
              : o.command == Command::Check ? "check"
                                            : "define") +
             (o.style == Style::Json ? " json" : " text");
      // 32 is the count expected when -n is absent, with --all too. A row giving -n 32 would
      // therefore show no list, and a changed default would fail the run rows that have no -n.
      if (o.list != 32) read += " list=" + std::to_string(o.list);
      if (o.all) read += " all";
      if (o.cmevla) read += " cmevla";
      if (o.best) read += " best";
      if (o.bookNames) read += " book";
      for (std::string_view w : o.words) read += " [" + std::string(w) + "]";
    }
    EXPECT_EQ(read, c.read);
  }
}

}  // namespace
}  // namespace kv::cli
