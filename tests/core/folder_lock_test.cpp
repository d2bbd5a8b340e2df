// A game holds its data folder against a second copy. Where the folder is moved aside while the game plays, and copied
// back, a second copy may be playing in the copy, so the first writes nothing there; where the folder cannot be held at
// all, the game plays on and says so.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "platform/base/strings.h"
#include "platform/services/consent.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/campaign_test.h"
#include "support/child_process.h"
#include "support/game_test.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

// Each file in the folder and below, with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents[entry.path().string()] = Files::ReadPath(entry.path().string());
  }
  return contents;
}

using FolderMovedTest = CampaignTest;

// Moves the game's folder aside and copies it back to its path, as a player tidying the disk might while the game runs;
// gives the folder set aside, which the caller removes.
std::string MoveAsideAndCopyBack() {
  const std::string folder = Files::folder(), aside = folder + ".aside";
  fs::rename(folder, aside);
  fs::copy(aside, folder, fs::copy_options::recursive);
  return aside;
}

TEST_F(FolderMovedTest, NothingIsWrittenInTheCopyAndThePlayerIsTold) {
  ExpectError("another folder has taken the place of the one that this game holds");
  PassDays(1);
  Play("tap Save\nexpect Game saved.");
  const std::string folder = Files::folder(), aside = MoveAsideAndCopyBack();
  const std::map<std::string, std::string> copied = Contents(folder);

  Play("tap Save\nexpect Its folder was moved or replaced while it played");
  PassDays(5);
  game.LoseFocus();
  game.GainFocus();
  EXPECT_EQ(Contents(folder), copied);
  fs::remove_all(aside);
}

// Left on the menu while its folder is moved aside and copied back, the game continues the campaign that it finds in
// the copy, and adds nothing there, its record of the campaign continued included.
TEST_F(FolderMovedTest, ACampaignContinuedInTheCopyAddsNothingToIt) {
  ExpectError("another folder has taken the place of the one that this game holds");
  Consent::Global().SetGranted(true);
  PassDays(1);
  Play("tap Settings\ntap Main Menu\nexpect World Select");
  const std::string folder = Files::folder(), aside = MoveAsideAndCopyBack();
  const std::map<std::string, std::string> copied = Contents(folder);

  Play("tap Continue\nexpect Day");
  PassDays(1);
  EXPECT_EQ(Contents(folder), copied);
  fs::remove_all(aside);
}

// Moved away with nothing put back, the folder is not made again, empty, at its path, where the next launch would begin
// afresh; and the player is told why nothing is saved.
TEST_F(FolderMovedTest, AFolderMovedAwayIsNotMadeAgainAndThePlayerIsToldWhy) {
  ExpectError("the folder that this game holds is no longer there");
  const std::string folder = Files::folder(), aside = folder + ".aside";
  fs::rename(folder, aside);
  Play("tap Save\nexpect Its folder was moved away or deleted while it played");
  PassDays(5);
  game.LoseFocus();
  game.GainFocus();
  EXPECT_FALSE(fs::exists(folder));
  fs::rename(aside, folder);
}

using CloudFolderTest = GameTest;

// The cloud screen opens the cloud copy again when it could not be opened before, which makes its folder.
TEST_F(CloudFolderTest, IsNotMadeInADataFolderMovedAway) {
  ExpectError("Open cloud saved game failed");
  Files::Write("cloud", "in the way at launch");
  game.Launch();
  const std::string folder = Files::folder(), aside = folder + ".aside";
  fs::rename(folder, aside);
  Play("tap Cloud\nexpect could not be reached");
  EXPECT_FALSE(fs::exists(folder));
  fs::rename(aside, folder);
}

// A folder that may be written in but not listed cannot be opened to be locked, as one on a file system without locks
// cannot be locked: the game plays on, and says so once in the log and once to the player.
TEST(UnguardedFolderTest, IsPlayedInAndSaidOnce) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can play as another user, whom the modes of folders bind.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", script = work.path() + "/steps.play";
  Files::WritePath(script,
                   "expect An Unbarred Cellar\ntap Play On\nexpect-no An Unbarred Cellar\ndays 1\nreload\n"
                   "expect-no An Unbarred Cellar\nquit\n");
  fs::create_directory(folder);
  GiveToPlayer(work.path());
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
  ChildProcess player(AsPlayer(
      {BuiltProgram("playtest"), "script", script, "--data-dir", folder, "--verbose", "--new", "Standard", "Normal"}));
  const std::string output = player.ReadAll();
  EXPECT_EQ(player.ExitCode(), 0) << output;
  const std::vector<std::string> lines = Split(output, '\n');
  EXPECT_EQ(std::ranges::count_if(lines,
                                  [](const std::string& line) {
                                    return ContainsText(
                                        line,
                                        "is not guarded against a second copy of the game, since it cannot be opened");
                                  }),
            1)
      << output;
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(folder + "/po.tato"));
}

}  // namespace
}  // namespace Kolvane
