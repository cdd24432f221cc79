#include "lexicon/dictionary_location.h"

#include <cstdlib>
#include <filesystem>

#include "platform/host_paths.h"

namespace kv {

namespace {

constexpr std::string_view FileName = "RAFDATA.ENG";

DictionaryPlace Named(const std::string& path, std::string why) { return {path, path, std::move(why)}; }

DictionaryPlace Beside(const std::filesystem::path& directory, bool cmavo, std::string why) {
  std::filesystem::path file = directory;
  if (cmavo) file /= "cmavo";
  file /= FileName;
  return Named(file.lexically_normal().string(), std::move(why));
}

}  // namespace

DictionaryLocation LocateDictionary(const DictionarySearch& search, const FileExists& exists) {
  DictionaryLocation location;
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
    if (search.variable && !search.variable->empty()) {
      take(Named(*search.variable, std::string(DictionaryVariable)), true);
      return location;
    }
  }

  std::vector<DictionaryPlace> places;
  if (!search.cmavo) {
    const std::string here = search.currentDirectory.empty() ? "." : search.currentDirectory;
    places.push_back({std::string(FileName), Beside(here, false, "").shown, "the current directory"});
  }
  if (!search.executable.empty()) {
    const std::filesystem::path programDir = std::filesystem::path(search.executable).parent_path();
    places.push_back(Beside(programDir.parent_path() / "share" / "korvantelix", search.cmavo,
                            "installed with the program"));
    places.push_back(Beside(programDir / "data", search.cmavo, "the build tree"));
  }

  for (const DictionaryPlace& place : places) {
    take(place, false);
    if (location.found) return location;
  }
  // Nowhere: the first place is read and fails there.
  if (!places.empty()) location.path = places.front().path;
  return location;
}

std::string DescribePlacesTried(std::string_view program, const DictionaryLocation& location) {
  std::string text(program);
  text += ": looked for the dictionary in:\n";
  for (const DictionaryPlace& place : location.tried) {
    text += "  " + place.shown + " (" + place.why + ")\n";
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
  text += ": " + location.path + ": ";
  text += problem;
  text += '\n';
  return text + DescribePlacesTried(program, location);
}

DictionaryLocation LocateDictionaryForThisProgram(DictionarySearch search) {
  if (const char* value = std::getenv(DictionaryVariable.data())) search.variable = value;
  search.currentDirectory = CurrentDirectory();
  search.executable = RunningExecutable();
  return LocateDictionary(search, PathExists);
}

}  // namespace kv
