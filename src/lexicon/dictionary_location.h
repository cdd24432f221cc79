// Where a program finds its dictionary, decided before anything is read.
//
// The default dictionary is looked for, in order:
//   1. the file named on the command line (--dict FILE);
//   2. the file named by $KORVANTELIX_DICT;
//   3. RAFDATA.ENG in the current directory;
//   4. the copy installed with the program: ../share/korvantelix/ from the
//      directory of the executable, so that a moved install still works;
//   5. the build tree: data/ beside the executable.
// A file named by 1 or 2 is taken whether it exists or not, so a mistyped
// name is reported instead of quietly replaced by another dictionary.
// The default dictionary holds the cmavo that have rafsi as well as the
// gismu; the one with gismu alone lies in gismu/ of places 4 and 5, for
// --dict to name.  Asked for the cmavo (--cmavo), the search looks only at
// the places 4 and 5, so that a script gets the installed dictionary with
// cmavo whatever the current directory or the variable holds.  A
// file at 3 that another user may have put there (see
// ForeignFileInSharedDirectory) is not read: the program stops and says how
// to name it if it is to be read all the same.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

inline constexpr std::string_view DictionaryVariable = "KORVANTELIX_DICT";

// What the lookup is told about the running program.
struct DictionarySearch {
  std::optional<std::string> named;     // --dict FILE
  std::optional<std::string> variable;  // the value of $KORVANTELIX_DICT, when set
  bool cmavo = false;                   // the installed dictionary with cmavo, nothing else
  std::string currentDirectory;         // only to name the place in messages; may be empty
  std::string executable;               // the program's real path; empty when unknown
};

struct DictionaryPlace {
  std::string path;   // the name the file is opened by
  std::string shown;  // the same place as a person should read it
  std::string why;    // why it was looked at, e.g. "the current directory"
};

struct DictionaryLocation {
  std::string path;                    // the file to read
  std::vector<DictionaryPlace> tried;  // in order; when found, the last is the one taken
  bool found = false;                  // a file is there (reading it may still fail)
  bool named = false;                  // chosen by --dict or the variable
  // Why the file found in the current directory is not to be read.
  std::optional<std::string> distrusted;
};

using FileExists = std::function<bool(const std::string& path)>;
// Why a file found in the current directory may be another user's, or nothing.
using FileDistrust = std::function<std::optional<std::string>(const std::string& path)>;

// The option both programs name their dictionary with: --dict FILE or
// --dict=FILE.  Each program decides what an empty name, or a second
// option, means.
enum class DictOption {
  None,    // the argument is not the option
  Named,   // file holds the name given, perhaps empty
  NoName,  // --dict was the last argument
};
inline constexpr std::string_view DictNeedsName = "--dict needs a file name";

// Reads the argument at index at; when it is --dict followed by a name,
// moves at onto that name.
DictOption ReadDictOption(std::span<const std::string_view> arguments, std::size_t& at,
                          std::string_view& file);

// When no place holds a file, the result names the first place, so that
// the program fails on it the way it always has ("File not found").
[[nodiscard]] DictionaryLocation LocateDictionary(const DictionarySearch& search, const FileExists& exists,
                                                  const FileDistrust& distrust = {});

// LocateDictionary on this process: its environment, its current directory
// and its executable fill in what the command line left open.
[[nodiscard]] DictionaryLocation LocateDictionaryForThisProgram(DictionarySearch search);

// The lines for standard error after a dictionary could not be used: the
// file and what went wrong, then those of DescribePlacesTried.
[[nodiscard]] std::string DescribeDictionaryFailure(std::string_view program,
                                                    const DictionaryLocation& location,
                                                    std::string_view problem);

// The lines for standard error when the file found is distrusted: the
// file, why, and the --dict that reads it all the same.
[[nodiscard]] std::string DescribeDistrustedDictionary(std::string_view program,
                                                       const DictionaryLocation& location);

// Every place looked at, one a line, and how to name another file when the
// user named none.
[[nodiscard]] std::string DescribePlacesTried(std::string_view program, const DictionaryLocation& location);

}  // namespace kv
