// The game killed at every step of each kind of save, as a phone's system kills it in the background, and then
// continued through the main menu as a player would.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "core/api/all_save_classes.h"
#include "core/api/time_left.h"
#include "core/api/world_data.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

// What the next launch reads.
constexpr const char* kReadFiles[] = {"po.tato",        "po_backup.tato",      "autobackup.tato",
                                      "encr.fry",       "cloud/cloud_save_01", "game_services.dat",
                                      "preferences.txt"};
constexpr const char* kCampaignFiles[] = {"po.tato", "po_backup.tato", "autobackup.tato"};
constexpr const char* kContinue = "tap Continue\nawait Day\nclock\n";

fs::path Beside(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

struct Outcome {
  bool killed = false;
  bool passed = false;
  std::string output;
};

// Plays the script on the folder with playtest, killing it at that step of writing, or only counting the steps.
Outcome Playtest(const fs::path& folder, const std::string& script, long killAt = 0, const fs::path& trace = {},
                 const std::string& options = "") {
  const fs::path scriptFile = folder.parent_path() / (folder.filename().string() + ".play");
  Files::WritePath(scriptFile, script);
  // A build with AddressSanitizer would refuse a library loaded before its own.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string command = Format(
      "ASAN_OPTIONS='{0}:verify_asan_link_order=0' LD_PRELOAD='{1}' KOLVANE_KILL_FOLDER='{2}' KOLVANE_KILL_AT={3} "
      "KOLVANE_KILL_TRACE='{4}' '{5}' script '{6}' --data-dir '{2}' {7} 2>&1",
      sanitizer ? sanitizer : "", Beside("kill_at_step.so").string(), folder.string(), killAt,
      trace.empty() ? "/dev/null" : trace.string(), Beside("playtest").string(), scriptFile.string(), options);
  FILE* pipe = popen(command.c_str(), "r");
  Outcome outcome;
  for (char buffer[4096]; const std::size_t read = fread(buffer, 1, sizeof buffer, pipe);) {
    outcome.output.append(buffer, read);
  }
  const int status = pclose(pipe);
  outcome.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                   (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
  outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

// A copy that keeps the times at which the files were written, since the game goes by them.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
  }
}

using Contents = std::map<std::string, std::optional<std::string>>;

Contents ContentsOf(const fs::path& folder) {
  Contents contents;
  for (const char* name : kReadFiles) {
    if (fs::exists(folder / name)) contents[name] = Files::ReadPath(folder / name);
  }
  return contents;
}

// The game second that a campaign file holds, or nothing for one that is missing or cannot be read.
std::optional<int> SecondIn(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  try {
    const Shared<WorldData> world = Deserialize<AllSaveClasses>(*bytes)->World_Data;
    return (world->day + 1) * kSecondsPerDay - world->sec;
  } catch (const SerializationError&) {
    return std::nullopt;
  }
}

std::optional<int> NewestSecond(const Contents& contents) {
  std::optional<int> newest;
  for (const char* name : kCampaignFiles) {
    const auto found = contents.find(name);
    if (const auto second = SecondIn(found == contents.end() ? std::nullopt : found->second)) {
      newest = std::max(newest.value_or(*second), *second);
    }
  }
  return newest;
}

// The file that a step of the trace gives its new content, if any: "7 after rename po.tato.tmp -> po.tato".
std::string Installed(const std::string& step) {
  const std::size_t arrow = step.find(" -> ");
  if (!ContainsText(step, " after rename ") || arrow == std::string::npos) return "";
  return step.substr(arrow + 4);
}

// Through the main menu, and straight into the campaign as playtest's --continue does.
void ExpectContinued(const fs::path& folder, std::optional<int> second, const std::string& when) {
  ASSERT_TRUE(second) << "no whole campaign is left " << when;
  const std::string reached = Format("second {0} of the campaign", *second);
  const Outcome straight = Playtest(folder, "clock\n", 0, {}, "--continue");
  EXPECT_TRUE(straight.passed && ContainsText(straight.output, reached))
      << "--continue " << when << " should reach second " << *second << ":\n"
      << straight.output;
  const Outcome continued = Playtest(folder, kContinue);
  EXPECT_TRUE(continued.passed && ContainsText(continued.output, reached))
      << "continuing " << when << " should reach second " << *second << ":\n"
      << continued.output;
}

// A campaign of a few days, with all three of its files.
const fs::path& Lived() {
  static const TemporaryFolder folder;
  static const fs::path lived = [] {
    const fs::path path = fs::path(folder.path()) / "lived";
    const std::string command =
        Format("'{0}' campaign --player steady --days 6 --reload-every 1 --data-dir '{1}' >/dev/null",
               Beside("playtest").string(), path.string());
    if (std::system(command.c_str()) != 0) throw Error("The campaign could not be played.");
    return path;
  }();
  return lived;
}

struct Save {
  const char* name;
  const char* script;
};

class KillSweep : public testing::TestWithParam<Save> {};

// After a kill at any step, every file that the next launch reads holds the content that it was last given whole, and
// Continue in the main menu goes on from the newest campaign among them: at most the save under way is lost.
TEST_P(KillSweep, LosesAtMostTheSaveUnderWay) {
  const TemporaryFolder work;
  const fs::path uninterrupted = fs::path(work.path()) / "uninterrupted";
  const fs::path trace = fs::path(work.path()) / "trace";
  CopyFolder(Lived(), uninterrupted);
  ASSERT_TRUE(Playtest(uninterrupted, GetParam().script, 0, trace).passed);
  std::vector<std::string> steps = Split(Files::ReadPath(trace), '\n');
  std::erase(steps, "");
  ASSERT_FALSE(steps.empty());

  Contents expected = ContentsOf(Lived());
  for (std::size_t step = 1; step <= steps.size(); ++step) {
    const std::string& line = steps[step - 1];
    const fs::path folder = fs::path(work.path()) / std::to_string(step);
    CopyFolder(Lived(), folder);
    ASSERT_TRUE(Playtest(folder, GetParam().script, static_cast<long>(step)).killed) << line;
    Contents contents = ContentsOf(folder);
    if (const std::string file = Installed(line); !file.empty()) expected[file] = contents[file];
    for (const char* name : kReadFiles) EXPECT_TRUE(contents[name] == expected[name]) << name << " at " << line;
    ExpectContinued(folder, NewestSecond(contents), "after a kill at " + line);
    fs::remove_all(folder);
  }
  for (const char* name : kReadFiles) {
    EXPECT_TRUE(ContentsOf(uninterrupted)[name] == expected[name]) << name << " after the last step";
  }
}

// Each kind of save, from the campaign above; the script ends when the save has been written.
const Save kSaves[] = {
    {"SaveControl", "tap Continue\nawait Day\nplay 2\ntap Save\nexpect Game saved.\n"},
    {"FocusLoss", "tap Continue\nawait Day\nplay 2\nfocus-lost\n"},
    {"Quit", "tap Continue\nawait Day\nplay 2\nquit\n"},
    {"LeavingForTheMenu", "tap Continue\nawait Day\nplay 2\ntap Settings\ntap Main Menu\nawait New Campaign\n"},
    {"FifthDay", "tap Continue\nawait Day\ndays 4\n"},
    {"ProfileAndCloudCopy", "tap Cloud\ntap Save to Cloud\nawait Load from Cloud\nback\nfocus-lost\n"},
    {"AchievementsAndPreferences", "tap Wardrobe\ntap Triangle Crown\nfocus-lost\n"},
};

INSTANTIATE_TEST_SUITE_P(, KillSweep, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<Save>& save) { return std::string(save.param.name); });

}  // namespace
}  // namespace Kolvane
