/*
 * Locates the assets folder at the first use, keeps it for the rest of the run, and resolves asset
 * paths against it.
 */
#include "platform/storage/assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/storage/files.h"

namespace Kolvane::Assets {
namespace {

namespace fs = std::filesystem;

std::string Locate() {
  // Taken as given, without a check that the folder exists.
  if (const char* given = std::getenv("KOLVANE_ASSETS")) return given;
  std::error_code ignored;
  const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // For a program in /opt/game/bin this tries assets in /opt/game/bin, /opt/game and /opt, but not
  // in the root, which has no relative path. If the link cannot be read, `beside` is empty and the
  // loop is skipped.
  for (fs::path place = beside; place.has_relative_path(); place = place.parent_path()) {
    if (fs::is_directory(place / "assets", ignored)) return place / "assets";
  }
  return beside / "assets";
}

}  // namespace

const std::string& folder() {
  static const std::string located = Locate();
  return located;
}

std::string PathOf(std::string_view path) { return folder() + "/" + std::string(path); }

bool Exists(std::string_view path) {
  std::error_code ignored;
  return fs::exists(PathOf(path), ignored);
}

std::string Read(std::string_view path) { return Files::ReadPath(PathOf(path)); }

std::vector<std::string> List(std::string_view subfolder, std::string_view extension) {
  const fs::path root = PathOf(subfolder);
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that cannot be opened gives the end iterator, and so an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
    const std::string name = entry.path().lexically_relative(root);
    if (entry.is_regular_file() && name.ends_with(extension)) {
      names.push_back(name.substr(0, name.size() - extension.size()));
    }
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace Kolvane::Assets
