// Files that are not what they seem stand where the campaign, the profile or the analytics should be.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/world_data.h"
#include "main_menu_test.h"
#include "menu/profile/payments.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// A game that opens a pipe to read it waits for a writer. Should it still wait after a long while, this writer comes,
// so that the test ends, and says so.
class PipeWatch {
 public:
  explicit PipeWatch(std::string path) : thread_([this, path = std::move(path)] { Watch(path); }) {}
  ~PipeWatch() { Stop(); }

  // Whether the game was found waiting.
  bool Stop() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    if (thread_.joinable()) thread_.join();
    return waitedOn_;
  }

 private:
  void Watch(const std::string& path) {
    std::unique_lock lock(mutex_);
    if (ended_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
    // Opening the writing end without waiting works only while there is a reader.
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    waitedOn_ = writer >= 0;
    if (writer >= 0) close(writer);
    // A writer that waits comes through once there is a reader, and writes.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    pollfd written{reader, POLLIN, 0};
    if (reader >= 0 && poll(&written, 1, 2000) > 0) waitedOn_ = true;
    if (reader >= 0) close(reader);
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool waitedOn_ = false;
  std::thread thread_;
};

struct Hostile {
  const char* name;
  void (*plant)(const std::string& path);
};

const Hostile kHostile[] = {
    {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"a link to an endless device",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    // Sparse, so that it costs the disk nothing.
    {"a file of 3 GB",
     [](const std::string& path) {
       std::ofstream{path};
       std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
     }},
};

using HostileFiles = MainMenuTest;

TEST_F(HostileFiles, ArePassedOverAndTheCampaignContinuesFromItsGoodFiles) {
  // With consent, continuing adds to the analytics.
  Consent::Global().SetGranted(true);
  Preferences::Save();
  InItsOwnProcess([&] {
    OpenMenu();
    BeginCampaign();
    GetData<WorldData>().completeAttackCountdown = 77;
    Profile().prestige = 300;
  });
  const std::string campaign = Files::Read(SAVE_FILE_NAME);
  const std::string profile = Files::Read(kProfileFileName);

  for (const char* target : {SAVE_FILE_NAME, kProfileFileName, Analytics::kFileName.data()}) {
    for (const Hostile& hostile : kHostile) {
      SCOPED_TRACE(std::string(hostile.name) + " as " + target);
      // Older than any device, so that the hostile file counts as the newest save and is the first to be tried.
      for (const char* file : {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME}) {
        Files::Write(file, campaign);
        std::filesystem::last_write_time(
            Files::PathOf(file), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20));
      }
      Files::Write(kProfileFileName, profile);
      std::filesystem::remove(Files::PathOf(target));
      hostile.plant(Files::PathOf(target));
      InItsOwnProcess([&] {
        if (target == kProfileFileName) ExpectError("The profile could not be read");
        if (target == SAVE_FILE_NAME) ExpectError("Searching for backup file");
        PipeWatch watch(Files::PathOf(target));
        OpenMenu();
        TapIntoCampaign("Continue");
        EXPECT_FALSE(watch.Stop()) << "The game waited on a pipe.";
        EXPECT_EQ(GetData<WorldData>().completeAttackCountdown, 77);
        EXPECT_EQ(Profile().prestige, target == kProfileFileName ? 0 : 300);
      });
    }
  }
}

// Preferences are the player's to edit: payments due that cannot be read are dropped with an error, and the profile and
// the other preferences stay.
TEST_F(HostileFiles, PaymentsDueThatCannotBeReadAreDroppedAndNothingElse) {
  auto profile = MakeShared<EncryptedData>();
  profile->prestige = 5;
  const std::string notPayments = ToHex(Serialize(profile));
  for (const std::string& due : {std::string("not hexadecimal"), std::string("abcd"), notPayments}) {
    SCOPED_TRACE(due);
    Files::Write(kProfileFileName, Serialize(profile));
    Preferences::SetString(kPaymentsDueKey, due);
    Preferences::SetInt("daily_reward_day", 3);
    Preferences::Save();
    InItsOwnProcess([&] {
      ExpectError("Reading the payments due in the preferences failed");
      OpenMenu();
      EXPECT_EQ(Profile().prestige, 5);
      EXPECT_FALSE(Preferences::HasKey(kPaymentsDueKey));
      EXPECT_EQ(Preferences::GetInt("daily_reward_day"), 3);
    });
  }
}

}  // namespace
}  // namespace Kolvane
