#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "notifications/api/decision_graph.h"
#include "notifications/api/event.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

fs::path Beside(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// A copy of the assets in a folder of its own, with no sources beside it, whose trees the test may change.
class CopiedAssets {
 public:
  CopiedAssets() {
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
  void Write(const std::string& tree, const std::string& text) const {
    fs::create_directories((trees() / tree).parent_path());
    Files::WritePath(trees() / tree, text);
  }

 private:
  TemporaryFolder folder_;
};

// `playtest content` on these assets, with its output and errors; the assets are fixed when a program starts.
std::string CheckContent(const CopiedAssets& assets, const std::string& checks) {
  const std::string command = Format("KOLVANE_ASSETS='{0}' '{1}' content {2} 2>&1", assets.root().string(),
                                     Beside("playtest").string(), checks);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (char buffer[4096]; const std::size_t read = fread(buffer, 1, sizeof buffer, pipe);) output.append(buffer, read);
  EXPECT_NE(pclose(pipe), 0) << "the checks passed";
  return output;
}

struct ClassAndTree {
  std::string title, classFile, treeFile;
};

// An event class whose title is a node of one tree only, so that taking that tree away leaves the class without one.
ClassAndTree AClassWithItsTree() {
  for (const EventClass& event : EventClasses()) {
    const std::string title = event.create()->NotificationTitle();
    std::vector<std::string> files;
    for (const DecisionGraph& tree : DecisionTrees::All()) {
      if (std::ranges::any_of(tree.nodes, [&](const DecisionNode& node) { return node.title == title; })) {
        files.push_back(tree.file);
      }
    }
    if (files.size() == 1) return {title, event.file, files.front()};
  }
  throw Error("Every event class shares its node with another tree.");
}

// Each mistake is named with the file that holds it, whether that is a tree or a rule.
TEST(TreeContent, EachMistakeIsReportedWithItsFile) {
  const ClassAndTree orphan = AClassWithItsTree();
  EXPECT_TRUE(orphan.classFile.starts_with("src/")) << "named as in any checkout: " << orphan.classFile;
  const CopiedAssets assets;
  fs::remove(assets.root() / orphan.treeFile);
  assets.Write("test/broken.toml", "name = 'Broken'\n[[node]\ntitle = 'x'\n");
  assets.Write("test/selfie.toml",
               "name = 'Selfie'\nstart = 'always'\n[[node]]\ntitle = 'Selfie'\nimage = 'Selfie'\ntext = 'Cheese.'\n");
  assets.Write("test/lonely.toml",
               "name = 'Lonely Tree'\n[[node]]\ntitle = 'Lonely Tree'\nimage = 'Welp'\ntext = 'No one.'\n");
  const std::string output = CheckContent(assets, "notifications-classes notifications-starts");
  for (const std::string& fault : {std::string("trees/test/broken.toml:2: Error while parsing table header"),
                                   std::string("trees/test/selfie.toml:5: node[0].image: unknown name \"Selfie\""),
                                   Format("error: {0}: no tree has a node \"{1}\"", orphan.classFile, orphan.title),
                                   std::string("trees/test/lonely.toml: nothing arms this tree")}) {
    EXPECT_TRUE(ContainsText(output, fault)) << fault << " is not in:\n" << output;
  }
}

}  // namespace
}  // namespace Kolvane
