#include "base/path_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kv {
namespace {

// Every name of up to nine characters made of '/', '.' and a letter: each
// way of running slashes together, of "." and ".." and of names that only
// look like them ("...", ".a", "a."), at the root, the end and between.
std::vector<std::string> AllShortNames() {
  std::vector<std::string> names{""};
  for (std::size_t first = 0, length = 1; length <= 9; ++length) {
    const std::size_t end = names.size();
    for (std::size_t i = first; i < end; ++i) {
      for (const char c : {'/', '.', 'a'}) names.push_back(names[i] + c);
    }
    first = end;
  }
  return names;
}

TEST(PathText, GivesWhatStdFilesystemGivesForEveryShortName) {
  for (const std::string& name : AllShortNames()) {
    SCOPED_TRACE("name \"" + name + "\"");
    const std::filesystem::path path(name);
    ASSERT_EQ(ParentPath(name), path.parent_path().string());
    ASSERT_EQ(NormalPath(name), path.lexically_normal().string());
    ASSERT_EQ(AppendPath(name, "RAFDATA.ENG"), (path / "RAFDATA.ENG").string());
  }
}

}  // namespace
}  // namespace kv
