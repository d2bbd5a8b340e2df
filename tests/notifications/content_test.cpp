#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

fs::path Beside(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// A copy of the assets in a folder of its own, with no sources beside it, whose trees the test may spoil.
class SpoiledAssets {
 public:
  SpoiledAssets() {
    const fs::path real = fs::canonical(Beside("assets"));
    fs::create_directory(root());
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() == "trees")
        fs::copy(entry.path(), trees(), fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), root() / entry.path().filename());
    }
  }

  fs::path root() const { return fs::path(folder_.path()) / "assets"; }
  fs::path trees() const { return root() / "trees"; }
  void Write(const std::string& tree, const std::string& text) const { Files::WritePath(trees() / tree, text); }
  void Replace(const std::string& tree, const std::string& from, const std::string& to) const {
    std::string text = Files::ReadPath(trees() / tree);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    Write(tree, text.replace(text.find(from), from.size(), to));
  }

 private:
  TemporaryFolder folder_;
};

// `playtest content` on these assets, with its output and errors; the assets are fixed when a program starts.
std::string CheckContent(const SpoiledAssets& assets, const std::string& checks) {
  const std::string command = Format("KOLVANE_ASSETS='{0}' '{1}' content {2} 2>&1", assets.root().string(),
                                     Beside("playtest").string(), checks);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (char buffer[4096]; const std::size_t read = fread(buffer, 1, sizeof buffer, pipe);) output.append(buffer, read);
  EXPECT_NE(pclose(pipe), 0) << "the checks passed";
  return output;
}

// Each mistake is named with the file that holds it, whether that is a tree or a rule.
TEST(TreeContent, EachMistakeIsReportedWithItsFile) {
  const SpoiledAssets assets;
  assets.Write("base/broken.toml", "name = 'Broken'\n[[node]\ntitle = 'x'\n");
  assets.Replace("base/doomsday.toml", "image = \"ReligiousProphecy\"", "image = \"Selfie\"");
  assets.Replace("base/heat_wave.toml", "title = \"Heat Relief\"", "title = \"Heat Reliefs\"");
  assets.Replace("base/heat_wave.toml", "next = \"Heat Relief\"", "next = \"Heat Reliefs\"");
  assets.Write("base/lonely.toml",
               "name = 'Lonely Tree'\n[[node]]\ntitle = 'Lonely Tree'\nimage = 'Welp'\ntext = 'No one.'\n");
  const std::string output = CheckContent(assets, "notifications-classes notifications-starts");
  // The loader stops at the first mistake of a tree; the checks name the rest.
  for (const char* fault : {"trees/base/broken.toml:2: Error while parsing table header",
                            "trees/base/doomsday.toml:6: node[0].image: unknown name \"Selfie\"",
                            "error: src/notifications/events/fortune.cpp: no tree has a node \"Heat Relief\"",
                            "trees/base/heat_wave.toml:22: node[1]: \"Heat Reliefs\" promises effects",
                            "trees/base/lonely.toml: nothing arms this tree"}) {
    EXPECT_TRUE(ContainsText(output, fault)) << fault << " is not in:\n" << output;
  }
}

}  // namespace
}  // namespace Kolvane
