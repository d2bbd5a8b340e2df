#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "menu/profile/payments.h"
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

// Plays the steps with playtest as the player, on a folder beside which the player may read the steps. The options and
// the environment go to playtest.
PlaytestRun PlayAsThePlayer(const std::string& folder, const std::string& steps,
                            const std::vector<std::string>& options = {},
                            const std::vector<std::string>& environment = {}) {
  const std::string script = fs::path(folder).parent_path() / "steps.play";
  Files::WritePath(script, steps);
  chmod(script.c_str(), 0644);
  std::vector<std::string> words = {BuiltProgram("playtest"), "script", script, "--data-dir", folder};
  words.insert(words.end(), options.begin(), options.end());
  ChildProcess playtest(AsPlayer(words), environment);
  PlaytestRun run{.output = playtest.ReadAll()};
  run.exitCode = playtest.ExitCode();
  return run;
}

// Plays the steps as the player on a folder of the player's, in which only root may read the files, as one game run
// with sudo leaves them.
PlaytestRun PlayWithFilesOutOfReach(const std::string& folder, const std::vector<std::string>& files,
                                    const std::string& steps, const std::vector<std::string>& options = {},
                                    const std::vector<std::string>& environment = {}) {
  GiveToPlayer(fs::path(folder).parent_path());
  for (const std::string& file : files) chown((folder + "/" + file).c_str(), 0, 0);
  return PlayAsThePlayer(folder, steps, options, environment);
}

// The second of the campaign that the last "clock" of the run printed.
int LastClock(const std::string& output) {
  const std::size_t line = output.rfind("second ");
  return line == std::string::npos ? -1 : std::stoi(output.substr(line + 7));
}

bool OwnedByRoot(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && status.st_uid == 0;
}

// The file may hold the player's whole profile, achievements or campaign: it is no damage, the game says which file it
// cannot read and plays on, and nothing is written over it or moves it aside.
TEST(FilesOutOfReach, AreKeptAsTheyAreAndNeverSavedOver) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder played;
  const std::string kept = played.path() + "/kept";
  ASSERT_EQ(RunPlaytest(kept, "days 1\nquit\n", {"--new", "Standard", "Normal"}).exitCode, 0);
  fs::copy_file(kept + "/po_backup.tato", kept + "/autobackup.tato");
  const struct {
    const char* file;
    const char* steps;
    const char* gone = "";  // a file taken away first
  } cases[] = {
      {"encr.fry",
       "expect-error cannot be read\n"
       "expect encr.fry cannot be read. The game goes on without it, and does not save over it.\n"
       "tap Daily\ntap Claim\nexpect encr.fry cannot be read, so nothing can be bought or claimed until it can.\n"
       "quit\n"},
      {"preferences.txt",
       "expect-error cannot be read\n"
       "expect preferences.txt cannot be read. The game goes on without it, and does not save over it.\n"
       "tap Daily\ntap Claim\nexpect preferences.txt cannot be read, so no reward can be claimed until it can.\n"
       "tap Close\ntap Continue\ndays 1\nquit\n"},
      {"game_services.dat",
       "expect-error cannot be read\n"
       "expect game_services.dat cannot be read. The game goes on without it, and does not save over it.\nquit\n"},
      {"po.tato",
       "tap Continue\nexpect-error cannot be read\nexpect po.tato cannot be read\nfocus-lost\nfocus-gained\n"
       "expect-no could not be saved\n"},
      // Ranked but never loaded, since the main file is further into the campaign: the automatic save goes to the main
      // file instead.
      {"autobackup.tato",
       "tap Continue\nexpect-error cannot be read\nexpect autobackup.tato cannot be read\nawait Day\ndays 5\n"
       "expect-no could not be saved\nquit\n"},
      // Without a main file the menu puts the manual backup in its place, and leaves the one that it could not read.
      {"autobackup.tato", "tap Continue\nexpect-error cannot be read\nexpect autobackup.tato cannot be read\nquit\n",
       "po.tato"},
  };
  for (const auto& [file, steps, gone] : cases) {
    SCOPED_TRACE(std::string(file) + " " + gone);
    const TemporaryFolder work;
    const std::string folder = work.path() + "/data", path = folder + "/" + file;
    fs::copy(kept, folder, fs::copy_options::recursive);
    if (*gone) fs::remove(folder + "/" + gone);
    if (!fs::exists(path)) Files::WritePath(path, "the player's achievements");
    const std::string bytes = Files::ReadPath(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const PlaytestRun run = PlayWithFilesOutOfReach(folder, {file}, steps);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(OwnedByRoot(path)) << "saved over";
    EXPECT_EQ(Files::ReadPath(path), bytes);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
  }
}

// Left to root, or with a folder in its place, a save file is never saved over, and what is played goes on in the next
// of the campaign's files in reach, automatic saves too, where the next Continue finds it.
TEST(FilesOutOfReach, WithItsSaveFilesOutOfReachWhatIsPlayedIsStillContinued) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder played;
  const std::string kept = played.path() + "/kept";
  ASSERT_EQ(RunPlaytest(kept, "days 4\nquit\n", {"--new", "Standard", "Normal"}).exitCode, 0);
  fs::copy_file(kept + "/po.tato", kept + "/autobackup.tato");
  const struct {
    std::vector<std::string> outOfReach;
    bool folderInItsPlace;
    std::string savedIn;
  } cases[] = {
      {{"po.tato"}, false, "autobackup.tato"},
      {{"po.tato"}, true, "autobackup.tato"},
      {{"po.tato", "autobackup.tato"}, false, "po_backup.tato"},
  };
  for (const auto& [outOfReach, folderInItsPlace, savedIn] : cases) {
    SCOPED_TRACE(Join(outOfReach, " and ") + (folderInItsPlace ? ", a folder in its place" : ", left to root"));
    const TemporaryFolder work;
    const std::string folder = work.path() + "/data", main = folder + "/po.tato";
    fs::copy(kept, folder, fs::copy_options::recursive);
    if (folderInItsPlace) {
      fs::remove(main);
      fs::create_directory(main);
    }
    std::vector<std::string> bytes;
    for (const std::string& file : outOfReach)
      bytes.push_back(folderInItsPlace ? "" : Files::ReadPath(folder + "/" + file));
    // Over day 5, whose automatic save cannot go to its own file either when that is out of reach.
    const PlaytestRun played = PlayWithFilesOutOfReach(
        folder, outOfReach,
        "tap Continue\nexpect-error cannot be read\nexpect The campaign is saved in " + savedIn + " instead.\n" +
            "await Day\nclock\ndays 2\ntap Save\nexpect Game saved in " + savedIn + ".\nclock\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const PlaytestRun continued =
        PlayAsThePlayer(folder, "tap Continue\nexpect-error cannot be read\nawait Day\nclock\nquit\n");
    EXPECT_EQ(continued.exitCode, 0) << continued.output;
    EXPECT_GE(LastClock(played.output), 6 * 60);
    EXPECT_EQ(LastClock(continued.output), LastClock(played.output));
    for (std::size_t index = 0; index < outOfReach.size(); ++index) {
      const std::string path = folder + "/" + outOfReach[index];
      EXPECT_TRUE(OwnedByRoot(path)) << path << " saved over";
      if (!folderInItsPlace) {
        EXPECT_EQ(Files::ReadPath(path), bytes[index]) << path;
      }
    }
  }
}

// As a disk mounted to be read, or a folder that another user made: the game reads the newest backup where it is,
// though the menu cannot move it into the main file's place.
TEST(FilesOutOfReach, AFolderThatMayOnlyBeReadContinuesTheNewestOfItsBackups) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a folder that the player may not write in.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data";
  const PlaytestRun played = RunPlaytest(folder, "days 6\nclock\nquit\n", {"--new", "Standard", "Normal"});
  ASSERT_EQ(played.exitCode, 0) << played.output;
  // The manual backup further into the campaign than the automatic one, which the menu's order puts first.
  fs::rename(folder + "/po.tato", folder + "/po_backup.tato");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work.path())) {
    chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
  }
  chmod(work.path().c_str(), 0755);
  const PlaytestRun continued =
      PlayAsThePlayer(folder,
                      "tap Play On\ntap Continue\nexpect-error doesn't exist\nexpect-error preferences were not saved\n"
                      "await Day\nclock\nexpect-error Saving failed\nexpect-error EncryptedDataControllerContainer\n"
                      "quit\n");
  EXPECT_EQ(continued.exitCode, 0) << continued.output;
  EXPECT_EQ(LastClock(continued.output), LastClock(played.output));
  EXPECT_FALSE(fs::exists(folder + "/po.tato"));
}

// In a folder that may only be read nothing is saved, in the automatic backup either, so the player is not told that
// the campaign goes on there when the main file cannot be read.
TEST(FilesOutOfReach, AFolderThatMayOnlyBeReadIsNotSaidToSaveInTheAutomaticBackup) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a folder that the player may not write in.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data";
  ASSERT_EQ(RunPlaytest(folder, "days 6\nquit\n", {"--new", "Standard", "Normal"}).exitCode, 0);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work.path())) {
    chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
  }
  chmod(work.path().c_str(), 0755);
  chmod((folder + "/po.tato").c_str(), 0600);
  const PlaytestRun continued = PlayAsThePlayer(
      folder,
      "tap Play On\ntap Continue\nexpect-error cannot be read\nexpect-error preferences were not saved\n"
      "expect po.tato cannot be read\nlook\nawait Day\nexpect-error Saving failed\n"
      "expect-error EncryptedDataControllerContainer\nquit\n");
  EXPECT_EQ(continued.exitCode, 0) << continued.output;
  EXPECT_TRUE(ContainsText(continued.output, "po.tato cannot be read")) << continued.output;
  EXPECT_FALSE(ContainsText(continued.output, "saved in autobackup.tato")) << continued.output;
}

// A payment that an earlier build kept in the preferences as a whole profile, which had not reached its file when the
// file was left to root: the file may hold more than the payment's profile, so it stays as it is, and the payment is
// paid once it can be read.
TEST(FilesOutOfReach, AProfileOutOfReachWaitsForThePaymentOwedToIt) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", path = folder + "/" + kProfileFileName;
  ASSERT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0);
  const auto profileWith = [](int prestige) {
    auto profile = MakeShared<EncryptedData>();
    profile->prestige = prestige;
    return Serialize(profile);
  };
  Files::WritePath(path, profileWith(5));
  Files::WritePath(folder + "/preferences.txt", Files::ReadPath(folder + "/preferences.txt") + "s\t" + kPaidProfileKey +
                                                    "\t" + ToHex(profileWith(77)) + "\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  const PlaytestRun unread =
      PlayWithFilesOutOfReach(folder, {kProfileFileName}, "expect-error cannot be read\nfocus-lost\nquit\n");
  EXPECT_EQ(unread.exitCode, 0) << unread.output;
  EXPECT_TRUE(OwnedByRoot(path)) << "saved over";
  EXPECT_EQ(Files::ReadPath(path), profileWith(5));
  EXPECT_NE(Files::ReadPath(folder + "/preferences.txt").find(kPaidProfileKey), std::string::npos);

  chown(path.c_str(), 65534, 65534);
  EXPECT_EQ(PlayWithFilesOutOfReach(folder, {}, "quit\n").exitCode, 0);
  EXPECT_EQ(Deserialize<EncryptedData>(Files::ReadPath(path))->prestige, 77);
  EXPECT_EQ(Files::ReadPath(folder + "/preferences.txt").find(kPaidProfileKey), std::string::npos);
}

// A campaign that ends while the profile cannot be read pays into no profile: its prestige is owed to the file, its
// saves go, and the first launch that reads the file pays it, once.
TEST(FilesOutOfReach, PrestigeEarnedWhileTheProfileIsOutOfReachIsPaidOnceItCanBeRead) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", path = folder + "/" + kProfileFileName;
  ASSERT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0);
  auto profile = MakeShared<EncryptedData>();
  profile->prestige = 5;
  Files::WritePath(path, Serialize(profile));
  const std::string bytes = Files::ReadPath(path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  const PlaytestRun ended = PlayWithFilesOutOfReach(
      folder, {kProfileFileName},
      "expect-error cannot be read\nexpect encr.fry cannot be read\ntap New Campaign\ntap Begin\ndays 1\n"
      "assassin 50\nwait 6\nassassin 50\nwait 6\nassassin 50\nwait 8\ntap Main Menu\n"
      "expect prestige is kept for it until it can be.\nwait 3\n"
      "tap Deity\ntap Next\nwait 0.6\ntap Next\nwait 0.6\ntap Buy Heideniere\n"
      "expect encr.fry cannot be read, so nothing can be bought or claimed until it can.\nquit\n");
  ASSERT_EQ(ended.exitCode, 0) << ended.output;
  EXPECT_EQ(Files::ReadPath(path), bytes);
  for (const char* save : {"po.tato", "po_backup.tato", "autobackup.tato"}) {
    EXPECT_FALSE(fs::exists(folder + "/" + save)) << save;
  }
  Files::SetFolder(folder);
  Preferences::Load();
  int owed = 0;
  for (const Payment& payment : PaymentsDue()) owed += payment.adds.prestige;
  EXPECT_GT(owed, 0);

  chown(path.c_str(), 65534, 65534);
  for (int launch = 0; launch < 2; ++launch) {
    const PlaytestRun readable = PlayWithFilesOutOfReach(folder, {}, "quit\n");
    EXPECT_EQ(readable.exitCode, 0) << readable.output;
    EXPECT_EQ(Deserialize<EncryptedData>(Files::ReadPath(path))->prestige, 5 + owed) << "launch " << launch;
  }
  EXPECT_EQ(Files::ReadPath(folder + "/preferences.txt").find(kPaymentsDueKey), std::string::npos);
}

// Unread preferences cannot keep the record of a payment, and are never written: what is bought is kept with its price
// in the profile's file alone.
TEST(FilesOutOfReach, WithThePreferencesOutOfReachWhatIsBoughtIsStillKept) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", path = folder + "/preferences.txt";
  ASSERT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0);
  auto profile = MakeShared<EncryptedData>();
  profile->prestige = 610;
  Files::WritePath(folder + "/" + kProfileFileName, Serialize(profile));
  const std::string bytes = Files::ReadPath(path);
  const PlaytestRun run =
      PlayWithFilesOutOfReach(folder, {"preferences.txt"},
                              "expect-error cannot be read\nwait 3\ntap Deity\ntap Next\nwait 0.6\ntap Next\nwait 0.6\n"
                              "tap Buy Heideniere\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const Shared<EncryptedData> kept = Deserialize<EncryptedData>(Files::ReadPath(folder + "/" + kProfileFileName));
  EXPECT_TRUE(kept->heideniere);
  EXPECT_EQ(kept->prestige, 10);
  EXPECT_EQ(Files::ReadPath(path), bytes);
}

// The preferences that cannot be read hold the player's answer on analytics, which may be no: where a player who was
// never asked is taken to agree, one whose answer is out of reach is not, and no event is kept.
TEST(FilesOutOfReach, WithThePreferencesOutOfReachNoConsentIsTakenForGranted) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", path = folder + "/preferences.txt";
  ASSERT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0);
  ASSERT_TRUE(ContainsText(Files::ReadPath(path), "Global_DataPrivacyConsent\tRevoked"));
  const std::string bytes = Files::ReadPath(path);
  const PlaytestRun run = PlayWithFilesOutOfReach(
      folder, {"preferences.txt"}, "expect-error cannot be read\ntap New Campaign\ntap Begin\ndays 1\nquit\n",
      {"--first-launch"}, {"KOLVANE_REGION=outside"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(folder + "/po.tato"));
  EXPECT_FALSE(fs::exists(folder + "/analytics.jsonl")) << Files::ReadPath(folder + "/analytics.jsonl");
  EXPECT_EQ(Files::ReadPath(path), bytes);
}

// A game run with sudo under root's narrow umask holds the folder as any other: the player's copy, which may not write
// the lock file, may still take its lock, and so is refused rather than playing beside it.
TEST(FilesOutOfReach, AGameRunByRootStillHoldsTheFolderAgainstThePlayer) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
  const TemporaryFolder work;
  const std::string folder = work.path() + "/data", script = work.path() + "/hold.play";
  Files::WritePath(script, "look\nawait-online the player's copy to be refused\n");
  const mode_t umaskBefore = umask(077);
  ChildProcess byRoot({BuiltProgram("playtest"), "script", script, "--data-dir", folder});
  umask(umaskBefore);
  byRoot.ReadLine();
  const PlaytestRun player = PlayWithFilesOutOfReach(folder, {"kolvane.lock"}, "quit\n");
  EXPECT_EQ(player.exitCode, 1);
  EXPECT_TRUE(ContainsText(player.output, "Kolvane is already running with this data folder")) << player.output;
  byRoot.Send(SIGKILL);
  byRoot.ExitCode();
}

}  // namespace
}  // namespace Kolvane
