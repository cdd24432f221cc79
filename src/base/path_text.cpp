#include "base/path_text.h"

#include <vector>

namespace kv {

std::string ParentPath(std::string_view name) {
  // Nothing but the root, or nothing at all, is its own parent.
  if (name.find_first_not_of('/') == std::string_view::npos) return std::string(name);
  std::size_t end = name.size();
  if (name.back() == '/') {
    // The last element is the empty name after the slash.
    while (name[end - 1] == '/') --end;
    return std::string(name.substr(0, end));
  }
  while (end > 0 && name[end - 1] != '/') --end;
  if (end == 0) return {};
  while (end > 0 && name[end - 1] == '/') --end;
  return std::string(name.substr(0, end == 0 ? 1 : end));
}

std::string AppendPath(std::string_view directory, std::string_view part) {
  std::string joined(directory);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += part;
  return joined;
}

namespace {

// No run of slashes, no "." or ".." in it: the name is its own normal form,
// as the names the system gives for the current directory and the program are.
bool IsNormal(std::string_view name) {
  for (std::size_t start = name.starts_with('/') ? 1 : 0; start < name.size();) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view element = name.substr(start, end - start);
    if (element.empty() || element == "." || element == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string NormalPath(std::string_view name) {
  if (IsNormal(name) || name.find_first_not_of('/') == std::string_view::npos) return std::string(name);
  const bool rooted = name.front() == '/';
  std::vector<std::string_view> kept;
  // Whether the name ends as a directory: in a slash, ".", or a ".." that
  // took out the element before it.
  bool directory = name.back() == '/';
  for (std::size_t start = 0; start < name.size();) {
    if (name[start] == '/') {
      ++start;
      continue;
    }
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view element = name.substr(start, end - start);
    start = end;
    directory = end < name.size();
    // NOLINTBEGIN(bugprone-branch-clone): the cases of an element, each in its place in the order
    if (element == ".") {
      directory = true;
    } else if (element != "..") {
      kept.push_back(element);
    } else if (!kept.empty() && kept.back() != "..") {
      kept.pop_back();
      directory = true;
    } else if (rooted) {
      directory = true;  // above the root is the root
    } else {
      kept.push_back(element);
    }
    // NOLINTEND(bugprone-branch-clone)
  }
  std::string normal = rooted ? "/" : "";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) normal += '/';
    normal += kept[i];
  }
  if (directory && !kept.empty() && kept.back() != "..") normal += '/';
  return normal.empty() ? "." : normal;
}

}  // namespace kv
