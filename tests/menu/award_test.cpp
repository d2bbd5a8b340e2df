// The award of an ended campaign, played as a player whose preferences or profile a run as root has left out of reach
// for a while: each campaign is paid once, a prize is kept before its saves go, and only the ended campaign's saves go.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/api/game_saver.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPrestigeBefore = 100;
// Continued, the campaign is lost to the assassins, and the Defeat page left for the main menu.
constexpr const char* kLoseTheCampaign =
    "tap Continue\nassassin 50\nwait 6\nassassin 50\nwait 6\nassassin 50\nwait 8\nexpect Defeat\n";
constexpr const char* kSaves[] = {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME};

std::string PathIn(const std::string& folder, const char* file) { return folder + "/" + file; }

// As a game run with sudo leaves it.
void LeaveToRoot(const std::string& folder, const char* file) {
  chown(PathIn(folder, file).c_str(), 0, 0);
  chmod(PathIn(folder, file).c_str(), 0600);
}

// A file out of reach is told of as an error.
PlaytestRun Play(const std::string& folder, const std::string& steps, bool someUnread = false) {
  return RunPlaytest(folder, (someUnread ? "expect-error cannot be read\n" : "") + steps, {}, {}, /*asPlayer=*/true);
}

int PrestigeIn(const std::string& folder) {
  return Deserialize<EncryptedData>(Files::ReadPath(PathIn(folder, kProfileFileName)))->prestige;
}

bool AnySave(const std::string& folder) {
  return std::ranges::any_of(kSaves, [&](const char* save) { return fs::exists(PathIn(folder, save)); });
}

int LastClock(const std::string& output) {
  const std::size_t line = output.rfind("second ");
  return line == std::string::npos ? -1 : std::stoi(output.substr(line + 7));
}

// A campaign of the player's, a day in, and a profile with some prestige; and what losing the campaign earns.
class Award : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
    ASSERT_EQ(RunPlaytest(kept_, "days 1\nquit\n", {"--new", "Standard", "Normal"}).exitCode, 0);
    auto profile = MakeShared<EncryptedData>();
    profile->prestige = kPrestigeBefore;
    Files::WritePath(PathIn(kept_, kProfileFileName), Serialize(profile));
    GiveToPlayer(work_.path());
    const std::string lost = Copy();
    const PlaytestRun run = Play(lost, std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    gain_ = PrestigeIn(lost) - kPrestigeBefore;
    ASSERT_GT(gain_, 0);
  }

  std::string Copy() {
    const std::string copy = work_.path() + "/copy" + std::to_string(++copies_);
    fs::copy(kept_, copy, fs::copy_options::recursive);
    GiveToPlayer(work_.path());
    return copy;
  }

  TemporaryFolder work_;
  const std::string kept_ = work_.path() + "/kept";
  int gain_ = 0;
  int copies_ = 0;
};

// Killed at every step of a campaign's end and its award, with the preferences and the profile each readable or not,
// the next launches, as the files are given back, find the prize kept once, or the campaign to continue; and a
// campaign that is both, lost again, pays nothing more.
TEST_F(Award, AKillLeavesThePrizeOrTheCampaignAndNeverPaysTwice) {
  const struct {
    bool preferences, profile;  // readable
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto [preferences, profile] : cases) {
    SCOPED_TRACE(std::string("preferences ") + (preferences ? "readable" : "unreadable") + ", profile " +
                 (profile ? "readable" : "unreadable"));
    const bool unread = !preferences || !profile;
    const auto ready = [&](const std::string& copy) {
      if (!preferences) LeaveToRoot(copy, "preferences.txt");
      if (!profile) LeaveToRoot(copy, kProfileFileName);
    };
    SweepKills(
        kept_,
        (unread ? "expect-error cannot be read\n" : "") + std::string(kLoseTheCampaign) +
            "tap Main Menu\nwait 1\nkill\n",
        [&](const std::string& copy, const KilledAt& kill) {
          SCOPED_TRACE(kill.line);
          EXPECT_EQ(Play(copy, "wait 1\nquit\n", unread).exitCode, 0);
          GiveToPlayer(copy);
          EXPECT_EQ(Play(copy, "wait 1\nquit\n").exitCode, 0);
          const int paid = PrestigeIn(copy) - kPrestigeBefore;
          EXPECT_TRUE(paid == gain_ || (paid == 0 && AnySave(copy))) << paid << " paid";
          EXPECT_TRUE(preferences || profile || paid == 0) << "paid with nowhere to keep it";
          if (paid == 0 || !AnySave(copy)) return;
          EXPECT_EQ(Play(copy, std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n").exitCode, 0);
          EXPECT_EQ(PrestigeIn(copy) - kPrestigeBefore, gain_) << "paid again";
        },
        {}, SweptAsPlayer{ready});
  }
}

// An outcome left on its Defeat page waits in preferences that then cannot be read for a while. A campaign begun
// meanwhile keeps its saves, and the same campaign lost again is not paid again: the outcome is paid once, and so it
// is when the profile cannot be read as the outcome is taken up, and is owed what it has had.
TEST_F(Award, AnOutcomeThatWaitedUnreadIsPaidOnceForItsOwnCampaign) {
  const struct {
    const char* meanwhile;
    bool newCampaignKept;
    bool profileUnreadThen = false;  // when the preferences can be read again
  } cases[] = {
      {"tap New Campaign\ntap Begin\ndays 3\nclock\nquit\n", true},
      {"tap Main Menu\nwait 1\nquit\n", false},  // after kLoseTheCampaign
      {"tap Main Menu\nwait 1\nquit\n", false, true},
  };
  for (const auto& [meanwhile, newCampaignKept, profileUnreadThen] : cases) {
    SCOPED_TRACE(std::string(meanwhile) + (profileUnreadThen ? ", then the profile unread" : ""));
    const std::string folder = Copy();
    ASSERT_EQ(Play(folder, std::string(kLoseTheCampaign) + "quit\n").exitCode, 0);
    LeaveToRoot(folder, "preferences.txt");
    const PlaytestRun played =
        Play(folder, std::string(newCampaignKept ? "" : kLoseTheCampaign) + meanwhile, /*someUnread=*/true);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    GiveToPlayer(folder);
    if (profileUnreadThen) {
      LeaveToRoot(folder, kProfileFileName);
      const PlaytestRun owed = Play(folder, "wait 1\nexpect prestige is kept for it until it can be.\nquit\n", true);
      EXPECT_EQ(owed.exitCode, 0) << owed.output;
      GiveToPlayer(folder);
    }
    const PlaytestRun readable =
        Play(folder, newCampaignKept ? "wait 1\ntap Continue\nawait Day\nclock\nquit\n" : "wait 1\nquit\n");
    EXPECT_EQ(readable.exitCode, 0) << readable.output;
    EXPECT_EQ(PrestigeIn(folder) - kPrestigeBefore, gain_);
    if (newCampaignKept) {
      EXPECT_GE(LastClock(played.output), 180);
      EXPECT_EQ(LastClock(readable.output), LastClock(played.output));
    } else {
      EXPECT_FALSE(AnySave(folder));
    }
  }
}

// A save out of reach stays through the award of a campaign whose prize is owed to a profile that cannot be read.
// Given back and lost again, the campaign owes nothing more, and the player is shown no prize of nothing.
TEST_F(Award, ACampaignOwedItsPrizeAlreadyShowsNoPrizeOfNothing) {
  const std::string folder = Copy();
  LeaveToRoot(folder, kProfileFileName);
  LeaveToRoot(folder, kManualBackupFileName);
  const std::string lose = std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\n";
  const PlaytestRun first = Play(folder, lose + "expect prestige is kept for it until it can be.\nquit\n", true);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(fs::exists(PathIn(folder, kManualBackupFileName)));
  GiveToPlayer(folder);
  LeaveToRoot(folder, kProfileFileName);
  const PlaytestRun again = Play(folder, lose + "look\nquit\n", true);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(ContainsText(again.output, "campaign's 0 prestige")) << again.output;
  GiveToPlayer(folder);
  EXPECT_EQ(Play(folder, "wait 1\nquit\n").exitCode, 0);
  EXPECT_EQ(PrestigeIn(folder) - kPrestigeBefore, gain_);
}

}  // namespace
}  // namespace Kolvane
