// A campaign saved by an earlier build, continued by this one as a player who has just updated the game would.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/strings.h"
#include "playtest/temporary_folder.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

// Left by the build of commit 6e3d832, from before campaigns were named: a Standard campaign on Normal, whose player
// left it on day 12. Its automatic backup is of day 10.
constexpr const char* kBeforeCampaignsWereNamed = "tests/core/campaign_before_names";

// Killed after the automatic save of day 15, the campaign continues from it, and not from the main file of day 12
// that it came from, whose file names no campaign.
TEST(AnEarlierBuildsCampaign, ContinuesItsNewestSaveAfterAKill) {
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data";
  fs::copy(kBeforeCampaignsWereNamed, folder);
  const PlaytestRun played = RunPlaytest(folder, "tap Continue\nawait Day\nclock\nshelter\ndays 4\nkill\n", {});
  ASSERT_TRUE(played.killed && ContainsText(played.output, "second 720 of the campaign")) << played.output;
  const PlaytestRun continued = RunPlaytest(folder, "tap Continue\nawait Day\nclock\nquit\n", {});
  EXPECT_EQ(continued.exitCode, 0) << continued.output;
  EXPECT_TRUE(ContainsText(continued.output, "second 900 of the campaign")) << continued.output;
}

}  // namespace
}  // namespace Kolvane
