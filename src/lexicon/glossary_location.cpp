/*
 * Settles on one glossary path by trying places in turn, recording each one tried. The wrapper for
 * this process fills in environment, directory and executable before the search, which learns
 * whether a file is there only through the callback it is given. The failure text is later built
 * from the recorded places.
 */
#include "lexicon/glossary_location.h"

#include <cstdlib>

#include "base/path_text.h"
#include "platform/host_paths.h"

namespace kv {

DictionaryLocation LocateGlossary(const GlossarySearch& search, const FileExists& exists) {
  DictionaryLocation location;
  // Each call overwrites path and found, so they describe the latest place tried.
  const auto take = [&](DictionaryPlace place, bool named) {
    location.tried.push_back(std::move(place));
    location.path = location.tried.back().path;
    location.named = named;
    location.found = exists(location.path);
  };
  if (search.named) {
    take({*search.named, *search.named, "named on the command line"}, true);
    return location;
  }
  // A variable set to nothing counts as unset, and the search goes on.
  if (search.variable && !search.variable->empty()) {
    take({*search.variable, *search.variable, std::string(GlossaryVariable)}, true);
    return location;
  }

  // Each place is made only when the ones before it hold no file.
  const auto there = [&](const std::string& directory, const char* why) {
    const std::string path = NormalPath(AppendPath(directory, GlossaryFileName));
    for (const DictionaryPlace& place : location.tried) {
      // A repeat needs no second look: the search would have ended had the earlier try found a
      // file.
      if (place.path == path) return false;
    }
    std::string shown = path;
    // Only the text for messages is made absolute; the path to open stays relative.
    if (path.front() != '/' && !search.currentDirectory.empty()) {
      shown = NormalPath(AppendPath(search.currentDirectory, path));
    }
    take({path, shown, why}, false);
    return location.found;
  };
  if (!search.dictionary.empty() && there(ParentPath(search.dictionary), "beside the dictionary")) {
    return location;
  }
  if (!search.executable.empty()) {
    // For /usr/bin/prog the two places are /usr/share/korvantelix and /usr/bin/data.
    const std::string programDir = ParentPath(search.executable);
    if (there(AppendPath(AppendPath(ParentPath(programDir), "share"), "korvantelix"),
              "installed with the program")) {
      return location;
    }
    if (there(AppendPath(programDir, "data"), "the build tree")) return location;
  }
  // Nowhere: the first place is read and fails there.
  if (!location.tried.empty()) location.path = location.tried.front().path;
  return location;
}

DictionaryLocation LocateGlossaryForThisProgram(GlossarySearch search) {
  // getenv needs a terminated string, which data() gives here because the view covers a whole
  // literal.
  if (const char* value = std::getenv(GlossaryVariable.data())) search.variable = value;
  search.currentDirectory = CurrentDirectory();
  search.executable = RunningExecutable();
  return LocateGlossary(search, PathExists);
}

std::string DescribeGlossaryFailure(std::string_view program, const DictionaryLocation& location,
                                    std::string_view problem) {
  std::string text(program);
  text += ": ";
  text += problem;
  text += '\n';
  text += program;
  text += ": looked for the glossary in:\n";
  for (const DictionaryPlace& place : location.tried) text += "  " + place.shown + " (" + place.why + ")\n";
  // The hint is left out when the command line or the variable already chose the file.
  if (!location.named) {
    text += program;
    text += ": name another with ";
    text += GlossaryVariable;
    text += "=FILE\n";
  }
  return text;
}

}  // namespace kv
