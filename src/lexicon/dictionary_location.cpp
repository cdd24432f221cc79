/*
 * Chooses the dictionary file by trying places in a fixed order, and words the messages for when
 * that choice cannot be used. The search gets its file tests as functions and its surroundings in
 * DictionarySearch, which LocateDictionaryForThisProgram fills from the running process. Each
 * place looked at is recorded in the result, and the messages are built from that record.
 */
#include "lexicon/dictionary_location.h"

#include <cstdlib>

#include "base/path_text.h"
#include "base/visible_text.h"
#include "platform/host_paths.h"

namespace kv {

namespace {

constexpr std::string_view FileName = "RAFDATA.ENG";

DictionaryPlace Named(const std::string& path, std::string why) { return {path, path, std::move(why)}; }

DictionaryPlace Beside(const std::string& directory, std::string why) {
  return Named(NormalPath(AppendPath(directory, FileName)), std::move(why));
}

}  // namespace

DictionaryLocation LocateDictionary(const DictionarySearch& search, const FileExists& exists,
                                    const FileDistrust& distrust) {
  DictionaryLocation location;
  // Each call overwrites path, named and found, so they describe the latest place, while tried
  // keeps them all.
  auto take = [&](const DictionaryPlace& place, bool named) {
    location.tried.push_back(place);
    location.path = place.path;
    location.named = named;
    location.found = exists(place.path);
  };

  if (!search.cmavo) {
    if (search.named) {
      take(Named(*search.named, "--dict"), true);
      return location;
    }
    // An empty variable counts as unset and the search goes on, whereas an empty --dict name is
    // taken as it is.
    if (search.variable && !search.variable->empty()) {
      take(Named(*search.variable, std::string(DictionaryVariable)), true);
      return location;
    }
  }

  // Each place is made only when the ones before it hold no file.
  std::optional<std::string> first;
  // Remembers the first place as well, because take replaces location.path on each further try.
  auto there = [&](const DictionaryPlace& place) {
    take(place, false);
    if (!first) first = place.path;
    return location.found;
  };
  if (!search.cmavo) {
    const std::string here = search.currentDirectory.empty() ? "." : search.currentDirectory;
    // The file is opened by its bare name, relative to the current directory; only the shown text
    // carries the directory.
    if (there({std::string(FileName), Beside(here, "").shown, "the current directory"})) {
      if (distrust) location.distrusted = distrust(location.path);
      return location;
    }
  }
  if (!search.executable.empty()) {
    // For /opt/k/bin/prog this gives /opt/k/bin, so the places are /opt/k/share/korvantelix and
    // then /opt/k/bin/data.
    const std::string programDir = ParentPath(search.executable);
    if (there(Beside(AppendPath(AppendPath(ParentPath(programDir), "share"), "korvantelix"),
                     "installed with the program"))) {
      return location;
    }
    if (there(Beside(AppendPath(programDir, "data"), "the build tree"))) return location;
  }
  // Nowhere: the first place is read and fails there.
  if (first) location.path = *first;
  return location;
}

std::string DescribePlacesTried(std::string_view program, const DictionaryLocation& location) {
  std::string text(program);
  text += ": looked for the dictionary in:\n";
  for (const DictionaryPlace& place : location.tried) {
    text += "  " + VisibleText(place.shown) + " (" + place.why + ")\n";
  }
  if (!location.named) {
    text += program;
    text += ": name another with --dict FILE or ";
    text += DictionaryVariable;
    text += "=FILE\n";
  }
  return text;
}

std::string DescribeDictionaryFailure(std::string_view program, const DictionaryLocation& location,
                                      std::string_view problem) {
  std::string text(program);
  text += ": " + VisibleText(location.path) + ": ";
  text += VisibleText(problem);
  text += '\n';
  return text + DescribePlacesTried(program, location);
}

std::string DescribeDistrustedDictionary(std::string_view program, const DictionaryLocation& location) {
  // The search returns as soon as it distrusts a file, so the last place tried is that file; tried
  // must not be empty here.
  const std::string shown = VisibleText(location.tried.back().shown);
  std::string text(program);
  text += ": " + shown + ": not read, as another user may have put it there: ";
  text += VisibleText(location.distrusted.value_or("")) + "\n";
  text += program;
  text += ": to read it all the same: --dict " + shown + "\n";
  return text;
}

DictOption ReadDictOption(std::span<const std::string_view> arguments, std::size_t& at,
                          std::string_view& file) {
  constexpr std::string_view Option = "--dict";
  const std::string_view arg = arguments[at];
  if (arg == Option) {
    // Here at and file are left unchanged.
    if (at + 1 >= arguments.size()) return DictOption::NoName;
    file = arguments[++at];
    return DictOption::Named;
  }
  // The length test keeps the index in range. "--dict=" gives Named with an empty file, while
  // "--dictx" is not the option.
  if (arg.size() > Option.size() && arg.starts_with(Option) && arg[Option.size()] == '=') {
    file = arg.substr(Option.size() + 1);
    return DictOption::Named;
  }
  return DictOption::None;
}

DictionaryLocation LocateDictionaryForThisProgram(DictionarySearch search) {
  // When the environment lacks the variable, a value the caller put in search stays.
  if (const char* value = std::getenv(DictionaryVariable.data())) search.variable = value;
  search.currentDirectory = CurrentDirectory();
  search.executable = RunningExecutable();
  return LocateDictionary(search, PathExists, ForeignFileInSharedDirectory);
}

}  // namespace kv
