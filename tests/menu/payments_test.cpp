// Each payment is tried with the game killed at every step of writing its files, and once more killed just after it.
// After the next launch it must have been made exactly once, or, for a reward that is claimed, still be owed.

#include "core/api/game_saver.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

using Payments = GameTest;

TEST_F(Payments, AnEndedCampaignsPrestigeIsPaidOnce) {
  Preferences::SetInt("campaign_outcome", 2);
  Preferences::SetInt("prestige_gain", 2600);
  for (const char* save : {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME}) {
    Files::Write(save, "the ended campaign");
  }
  EncryptedData profile;
  profile.prestige = 100;
  SweepKills(LeaveAsKept(profile), "wait 1\nkill\n", [](const std::string& copy, const KilledAt&) {
    EXPECT_EQ(Relaunch(copy)->prestige, 2700);
    EXPECT_EQ(Preferences::GetInt("campaign_outcome"), 0);
    EXPECT_EQ(Preferences::GetInt("times_played"), 1);
    for (const char* save : {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME}) {
      EXPECT_FALSE(Files::Exists(save)) << save;
    }
  });
}

TEST_F(Payments, ADailyRewardIsPaidOnceWithItsClaim) {
  EncryptedData profile;
  profile.goldChips = 100;
  SweepKills(LeaveAsKept(profile), "tap Daily\ntap Claim\nkill\n", [](const std::string& copy, const KilledAt& kill) {
    const int gold = Relaunch(copy)->goldChips;
    const bool claimed = Preferences::GetInt("daily_reward_day") == 1;
    EXPECT_EQ(gold, claimed ? 250 : 100);
    EXPECT_TRUE(claimed || kill.step > 0) << "killed after the claim";
  });
}

TEST_F(Payments, WhatWasBoughtIsKeptWithItsPrice) {
  EncryptedData profile;
  profile.prestige = 610;
  SweepKills(LeaveAsKept(profile), "tap Deity\ntap Next\nwait 0.6\ntap Next\nwait 0.6\ntap Buy Heideniere\nkill\n",
             [](const std::string& copy, const KilledAt& kill) {
               const Shared<EncryptedData> kept = Relaunch(copy);
               EXPECT_EQ(kept->prestige, kept->heideniere ? 10 : 610);
               EXPECT_TRUE(kept->heideniere || kill.step > 0) << "killed after the purchase";
             });
}

}  // namespace
}  // namespace Kolvane
