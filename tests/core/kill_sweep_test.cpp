// The game killed at every step of each kind of save, as a phone's system kills it in the background, and then
// continued through the main menu as a player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "core/api/all_save_classes.h"
#include "core/api/time_left.h"
#include "core/api/world_data.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

// What the next launch reads.
constexpr const char* kReadFiles[] = {"po.tato",        "po_backup.tato",      "autobackup.tato",
                                      "encr.fry",       "cloud/cloud_save_01", "game_services.dat",
                                      "preferences.txt"};
constexpr const char* kCampaignFiles[] = {"po.tato", "po_backup.tato", "autobackup.tato"};
constexpr const char* kContinue = "tap Continue\nawait Day\nclock\n";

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
void ExpectContinued(const std::string& folder, std::optional<int> second, const std::string& when) {
  ASSERT_TRUE(second) << "no whole campaign is left " << when;
  const std::string reached = Format("second {0} of the campaign", *second);
  const PlaytestRun straight = RunPlaytest(folder, "clock\n", {"--continue"});
  EXPECT_TRUE(straight.exitCode == 0 && ContainsText(straight.output, reached))
      << "--continue " << when << " should reach second " << *second << ":\n"
      << straight.output;
  const PlaytestRun continued = RunPlaytest(folder, kContinue, {});
  EXPECT_TRUE(continued.exitCode == 0 && ContainsText(continued.output, reached))
      << "continuing " << when << " should reach second " << *second << ":\n"
      << continued.output;
}

// A campaign of a few days, with all three of its files.
const std::string& Lived() {
  static const TemporaryFolder folder;
  static const std::string lived = [] {
    const std::string path = folder.path() + "/lived";
    ChildProcess campaign({BuiltProgram("playtest"), "campaign", "--player", "steady", "--days", "6", "--reload-every",
                           "1", "--data-dir", path});
    campaign.ReadAll();
    if (campaign.ExitCode() != 0) throw Error("The campaign could not be played.");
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
  Contents expected = ContentsOf(Lived());
  SweepKills(Lived(), GetParam().script,
             [&](const std::string& copy, const KilledAt& kill) {
               Contents contents = ContentsOf(copy);
               const std::string when = kill.step ? "at " + kill.line : "after the last step";
               if (const std::string file = Installed(kill.line); !file.empty()) expected[file] = contents[file];
               for (const char* name : kReadFiles) EXPECT_TRUE(contents[name] == expected[name]) << name << " " << when;
               if (kill.step) ExpectContinued(copy, NewestSecond(contents), "after a kill " + when);
             },
             {});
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
