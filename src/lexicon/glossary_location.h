// Where a program finds its glossary, decided before anything is read.
//
// The glossary is looked for, in order:
//   1. the file named on the command line;
//   2. the file named by $KORVANTELIX_GLOSSARY;
//   3. GLOSSARY.ENG beside the dictionary that was read, so that a
//      dictionary of one's own can come with its own glossary;
//   4. the copy installed with the program: ../share/korvantelix/ from the
//      directory of the executable;
//   5. the build tree: data/ beside the executable.
// A file named by 1 or 2 is taken whether it exists or not, as the
// dictionary's is.  A place met twice (the dictionary read from the
// installed copy, say) is looked at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lexicon/dictionary_location.h"

namespace kv {

inline constexpr std::string_view GlossaryFileName = "GLOSSARY.ENG";
inline constexpr std::string_view GlossaryVariable = "KORVANTELIX_GLOSSARY";

struct GlossarySearch {
  std::optional<std::string> named;     // the command line's choice
  std::optional<std::string> variable;  // the value of $KORVANTELIX_GLOSSARY, when set
  std::string dictionary;               // the dictionary file that was read; empty when none
  std::string currentDirectory;         // only to name places in messages; may be empty
  std::string executable;               // the program's real path; empty when unknown
};

// When no place holds a file, the result names the first place looked at.
[[nodiscard]] DictionaryLocation LocateGlossary(const GlossarySearch& search, const FileExists& exists);

// LocateGlossary on this process: its environment, its current directory
// and its executable fill in what the caller left open.
[[nodiscard]] DictionaryLocation LocateGlossaryForThisProgram(GlossarySearch search);

// The lines for standard error after a glossary could not be used: what went
// wrong (a message of ReadGlossaryFile, naming the file), then every place
// looked at, one a line.
[[nodiscard]] std::string DescribeGlossaryFailure(std::string_view program,
                                                  const DictionaryLocation& location,
                                                  std::string_view problem);

}  // namespace kv
