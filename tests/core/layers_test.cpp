// The folders' includes point one way: app, then the game folders, then their api/ and the theme, then the platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/strings.h"

namespace Kolvane {
namespace {

bool MayInclude(const std::string& file, const std::string& header) {
  const std::string from = Split(file, '/').front();
  const std::string to = Split(header, '/').front();
  const bool isGenerated = to == header;
  if (from == "app" || to == "platform" || isGenerated) return true;
  if (from == "platform" || from == "theme") return to == from;
  if (header.starts_with(to + "/api/")) return true;
  const bool isContract = file.starts_with(from + "/api/") && file.ends_with(".h");
  return !isContract && (to == from || to == "theme");
}

TEST(Layers, EveryIncludePointsDown) {
  int includes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().lexically_relative("src");
    std::ifstream text(entry.path());
    for (std::string line; std::getline(text, line);) {
      if (!line.starts_with("#include \"")) continue;
      ++includes;
      EXPECT_TRUE(MayInclude(file, Split(line, '"').at(1))) << file << ": " << line;
    }
  }
  EXPECT_GT(includes, 0);
}

}  // namespace
}  // namespace Kolvane
