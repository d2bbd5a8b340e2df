// The award of an ended campaign, played as a player whose preferences or profile a run as root has left out of reach
// for a while: each campaign is paid once, a prize is kept before its saves go, and only the ended campaign's saves go.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/api/game_saver.h"
#include "menu/profile/award_under_way.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"
#include "support/players_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPrestigeBefore = 100;
constexpr const char* kAssassinated = "assassin 50\nwait 6\nassassin 50\nwait 6\nassassin 50\nwait 8\nexpect Defeat\n";
// Continued, the campaign is lost to the assassins, and the Defeat page left for the main menu.
const std::string kLoseTheCampaign = std::string("tap Continue\n") + kAssassinated;
constexpr const char* kSaves[] = {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME};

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

// Launches the game on the folder, and tells whether its menu offers Continue.
bool ContinueOffered(const std::string& folder, bool someUnread) {
  const PlaytestRun run = Play(folder, "wait 4\nlook\nquit\n", someUnread);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return ContainsText(run.output, "\"Continue\"");
}

// Launches the game with the profile out of reach, and taps Continue where it is offered: tells whether that opened
// the campaign, rather than keeping it in the menu with the toast that says that it waits for the profile.
bool ContinuedWithoutTheProfile(const std::string& folder) {
  if (!ContinueOffered(folder, true)) return false;
  const PlaytestRun run = Play(folder, "wait 4\ntap Continue\nwait 1\nlook\nquit\n", true);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return !ContainsText(
      run.output,
      "encr.fry cannot be read now, so the campaign cannot be continued yet. It is kept as it is until "
      "it can be.");
}

int LastClock(const std::string& output) {
  const std::size_t line = output.rfind("second ");
  return line == std::string::npos ? -1 : std::stoi(output.substr(line + 7));
}

// A campaign of the player's, a day in, and a profile with some prestige; and what losing the campaign earns.
class Award : public testing::Test {
 protected:
  void SetUp() override {
    if (!PlayersFolder::CanBeMade()) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
    EncryptedData profile;
    profile.prestige = kPrestigeBefore;
    ASSERT_NO_FATAL_FAILURE(folder_.Begin(profile));
    const std::string lost = Copy();
    const PlaytestRun run = Play(lost, std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    gain_ = PrestigeIn(lost) - kPrestigeBefore;
    ASSERT_GT(gain_, 0);
  }

  std::string Copy() { return folder_.Copy(); }

  PlayersFolder folder_;
  int gain_ = 0;
};

// Killed at every step of a campaign's end and its award, with the preferences and the profile each readable or not,
// the campaign is paid and gone, or unpaid and offered to Continue, never both: at the launch that finds the files as
// the kill left them, and at the next, once they are given back. A campaign continued so, lost again, pays once. Where
// a launch between finds the profile out of reach, nothing there says whether the campaign was paid, and Continue must
// not open one that was.
TEST_F(Award, AKillLeavesThePrizeOrTheCampaignAndNeverPaysTwice) {
  const struct {
    bool preferences, profile;  // readable
    // A launch between with the profile out of reach, and whether the preferences can be read then.
    std::optional<bool> thenPreferences;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}, {false, true, true}, {false, true, false}};
  for (const auto& [preferences, profile, thenPreferences] : cases) {
    SCOPED_TRACE(std::string("preferences ") + (preferences ? "readable" : "unreadable") + ", profile " +
                 (profile ? "readable" : "unreadable") +
                 (!thenPreferences   ? ""
                  : *thenPreferences ? ", then the profile out of reach"
                                     : ", then both out of reach"));
    const bool unread = !preferences || !profile;
    const auto ready = [&](const std::string& copy) {
      if (!preferences) LeaveToRoot(copy, "preferences.txt");
      if (!profile) LeaveToRoot(copy, kProfileFileName);
    };
    SweepKills(
        folder_.kept(),
        (unread ? "expect-error cannot be read\n" : "") + std::string(kLoseTheCampaign) +
            "tap Main Menu\nwait 1\nkill\n",
        [&](const std::string& copy, const KilledAt& kill) {
          SCOPED_TRACE(kill.line);
          bool offeredUnread = false, continuedBetween = false;
          if (thenPreferences) {
            GiveToPlayer(copy);
            LeaveToRoot(copy, kProfileFileName);
            if (!*thenPreferences) LeaveToRoot(copy, "preferences.txt");
            continuedBetween = ContinuedWithoutTheProfile(copy);
          } else {
            offeredUnread = ContinueOffered(copy, unread);
          }
          GiveToPlayer(copy);
          const bool offered = ContinueOffered(copy, false);
          const int paid = PrestigeIn(copy) - kPrestigeBefore;
          EXPECT_TRUE(paid == gain_ || paid == 0) << paid << " paid";
          EXPECT_TRUE(preferences || profile || paid == 0) << "paid with nowhere to keep it";
          const bool over = paid == gain_;
          if (thenPreferences) {
            EXPECT_FALSE(over && continuedBetween) << "continued, paid, while the profile was out of reach";
          } else {
            EXPECT_EQ(offeredUnread, !over) << paid << " paid, Continue offered as the kill left the files";
          }
          EXPECT_EQ(offered, !over) << paid << " paid, Continue offered once they are given back";
          EXPECT_EQ(AnySave(copy), !over) << paid << " paid";
          if (over || !offered) return;
          EXPECT_EQ(Play(copy, std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n").exitCode, 0);
          EXPECT_EQ(PrestigeIn(copy) - kPrestigeBefore, gain_) << "paid again";
        },
        {}, SweptAsPlayer{ready});
  }
}

// A note of an award under way is left beside an unpaid campaign, and the profile is out of reach. A note that names
// another campaign lets this one be continued; one that names it among others, or names none, is damaged or cannot be
// read holds it in the menu, as the note of its own award alone would, and deletes nothing. Once the profile is back it
// tells that the campaign was not paid: the note goes, and the campaign is continued.
TEST_F(Award, ANoteOfAnAwardThatCannotBeToldHoldsEveryCampaignUntilTheProfileCanBeRead) {
  Files::SetFolder(folder_.kept());
  const std::string campaign = CampaignOfSave(SAVE_FILE_NAME).value_or("");
  ASSERT_FALSE(campaign.empty());
  const struct {
    const char* note;
    std::string bytes;
    bool continued;
  } cases[] = {{"of another campaign", "1f2e3d\n", true},
               {"of another and this campaign", "1f2e3d\n" + campaign + "\n", false},
               {"of no campaign", "\n", false},
               {"damaged", std::string("\x01\xff\0", 3), false},
               {"a pipe", "", false},
               {"out of reach", "1f2e3d\n", false}};
  for (const auto& [note, bytes, continued] : cases) {
    SCOPED_TRACE(note);
    const std::string folder = Copy(), path = PathIn(folder, kAwardUnderWayFileName);
    if (note == std::string_view("a pipe")) {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
      Files::WritePath(path, bytes);
    }
    GiveToPlayer(folder);
    if (note == std::string_view("out of reach")) LeaveToRoot(folder, kAwardUnderWayFileName);
    LeaveToRoot(folder, kProfileFileName);
    EXPECT_EQ(ContinuedWithoutTheProfile(folder), continued);
    EXPECT_TRUE(AnySave(folder));
    GiveToPlayer(folder);
    EXPECT_TRUE(ContinueOffered(folder, false));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(PrestigeIn(folder), kPrestigeBefore);
  }
}

// A campaign lost while the preferences are out of reach, killed once its prize is in the profile, beside the note of
// an earlier award that stays while a save is out of reach: the note goes on naming the earlier campaign, whose save
// that may be.
TEST_F(Award, AnAwardKeepsTheCampaignsNotedBeforeIt) {
  Files::SetFolder(folder_.kept());
  const std::string campaign = CampaignOfSave(SAVE_FILE_NAME).value_or("");
  const std::string steps = "expect-error cannot be read\n" + kLoseTheCampaign + "tap Main Menu\nwait 1\nkill\n";
  const auto killedAt = [&](int step) {
    const std::string folder = Copy(), trace = folder_.work() + "/trace.txt";
    Files::WritePath(PathIn(folder, kAwardUnderWayFileName), "1f2e3d\n");
    Files::WritePath(trace, "");
    GiveToPlayer(folder_.work());
    LeaveToRoot(folder, "preferences.txt");
    LeaveToRoot(folder, kManualBackupFileName);
    std::vector<std::string> environment = TracingWrites(folder, trace);
    environment.push_back("KOLVANE_KILL_AT=" + std::to_string(step));
    EXPECT_TRUE(RunPlaytest(folder, steps, {}, environment, /*asPlayer=*/true).killed);
    return std::pair{folder, Split(Files::ReadPath(trace), '\n')};
  };
  const std::vector<std::string> lines = killedAt(0).second;
  const auto paid = std::ranges::find_if(
      lines, [](const std::string& line) { return ContainsText(line, "after rename encr.fry.tmp -> encr.fry"); });
  ASSERT_NE(paid, lines.end());
  const std::string folder = killedAt(static_cast<int>(paid - lines.begin()) + 1).first;
  EXPECT_EQ(Files::ReadPath(PathIn(folder, kAwardUnderWayFileName)), "1f2e3d\n" + campaign + "\n");
  EXPECT_GT(PrestigeIn(folder), kPrestigeBefore);
}

// A campaign continued from its backup, with its main file out of reach, is lost: the file stays as it is, and Continue
// on it says that it is kept, in the menu, rather than finding it spoiled. Given back while the profile is out of
// reach, it is not continued either. Once both are given back, it is of a campaign paid for, and goes.
TEST_F(Award, ASaveOutOfReachAtItsAwardIsKeptAndContinueSaysSo) {
  const std::string folder = Copy(), main = PathIn(folder, SAVE_FILE_NAME);
  LeaveToRoot(folder, SAVE_FILE_NAME);
  const PlaytestRun lost =
      Play(folder,
           "expect-error No auto backup save found\n" + std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n",
           /*someUnread=*/true);
  ASSERT_EQ(lost.exitCode, 0) << lost.output;
  const int paid = PrestigeIn(folder);
  EXPECT_GT(paid, kPrestigeBefore);
  const std::string bytes = Files::ReadPath(main);
  const PlaytestRun continued =
      Play(folder,
           "wait 4\ntap Continue\nexpect po.tato cannot be read now, so the campaign cannot be "
           "continued yet. The file is kept as it is.\nwait 1\nexpect World Select\nquit\n");
  EXPECT_EQ(continued.exitCode, 0) << continued.output;
  EXPECT_EQ(Files::ReadPath(main), bytes);
  GiveToPlayer(folder);
  LeaveToRoot(folder, kProfileFileName);
  EXPECT_FALSE(ContinuedWithoutTheProfile(folder));
  EXPECT_EQ(Files::ReadPath(main), bytes);
  GiveToPlayer(folder);
  EXPECT_FALSE(ContinueOffered(folder, false));
  EXPECT_FALSE(AnySave(folder));
  EXPECT_EQ(PrestigeIn(folder), paid);
}

// The main file of a campaign paid for, as a kill before it went leaves it, kept by a folder that may only be read: it
// cannot be deleted, and Continue, which would go on with it, is not offered.
TEST_F(Award, APaidCampaignThatCannotBeDeletedIsNotContinued) {
  const std::string folder = Copy(), main = PathIn(folder, SAVE_FILE_NAME);
  const std::string save = Files::ReadPath(main);
  ASSERT_EQ(Play(folder, std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\nquit\n").exitCode, 0);
  Files::WritePath(main, save);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    chown(entry.path().c_str(), 0, 0);
    chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
  }
  chown(folder.c_str(), 0, 0);
  chmod(folder.c_str(), 0755);
  const PlaytestRun run =
      Play(folder, "tap Play On\nwait 4\nlook\nexpect-error EncryptedDataControllerContainer\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(ContainsText(run.output, "\"Continue\"")) << run.output;
  EXPECT_TRUE(fs::exists(main));
}

// Three campaigns begun alike in one folder, as one seed begins them, are three campaigns, and each is paid its prize,
// whether the preferences keep the count of campaigns begun or the profile the campaigns paid for.
TEST_F(Award, CampaignsBegunAlikeInOneFolderAreEachPaid) {
  const struct {
    bool preferences, profile;  // readable
  } cases[] = {{true, true}, {false, true}, {true, false}};
  int prize = 0;
  for (const auto [preferences, profile] : cases) {
    SCOPED_TRACE(std::string("preferences ") + (preferences ? "readable" : "unreadable") + ", profile " +
                 (profile ? "readable" : "unreadable"));
    const std::string folder = Copy();
    if (!preferences) LeaveToRoot(folder, "preferences.txt");
    if (!profile) LeaveToRoot(folder, kProfileFileName);
    std::vector<int> prizes;
    for (int run = 0; run < 3; ++run) {
      const int before = PrestigeIn(folder);
      const PlaytestRun played =
          Play(folder,
               "tap New Campaign\ntap Begin\ndays 1\n" + std::string(kAssassinated) + "tap Main Menu\nwait 1\nquit\n",
               !preferences || !profile);
      ASSERT_EQ(played.exitCode, 0) << played.output;
      prizes.push_back(PrestigeIn(folder) - before);
    }
    if (prize == 0) {
      prize = prizes.front();
      ASSERT_GT(prize, 0);
    }
    if (profile) {
      EXPECT_EQ(prizes, std::vector<int>(3, prize));
    }
    GiveToPlayer(folder);
    EXPECT_EQ(Play(folder, "wait 1\nquit\n").exitCode, 0);
    EXPECT_EQ(PrestigeIn(folder) - kPrestigeBefore, 3 * prize);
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
// Given back, it is of a campaign that has been paid, and goes at the next launch: it is not continued, to end again
// and show a prize of nothing, and the prize is paid once when the profile can be read.
TEST_F(Award, ASaveGivenBackAfterItsCampaignWasOwedItsPrizeIsNotContinued) {
  const std::string folder = Copy();
  LeaveToRoot(folder, kProfileFileName);
  LeaveToRoot(folder, kManualBackupFileName);
  const std::string lose = std::string(kLoseTheCampaign) + "tap Main Menu\nwait 1\n";
  const PlaytestRun first = Play(folder, lose + "expect prestige is kept for it until it can be.\nquit\n", true);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(fs::exists(PathIn(folder, kManualBackupFileName)));
  GiveToPlayer(folder);
  LeaveToRoot(folder, kProfileFileName);
  const PlaytestRun again = Play(folder, "wait 1\nlook\nquit\n", true);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(ContainsText(again.output, "\"Continue\"")) << again.output;
  EXPECT_FALSE(AnySave(folder));
  GiveToPlayer(folder);
  EXPECT_EQ(Play(folder, "wait 1\nquit\n").exitCode, 0);
  EXPECT_EQ(PrestigeIn(folder) - kPrestigeBefore, gain_);
}

}  // namespace
}  // namespace Kolvane
