#include "menu/profile/payments.h"
#include "menu/profile/profile_controller.h"
#include "platform/serialization/serializer.h"
#include "platform/services/service_settings.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

TEST(ProfileRecord, KeepsOneEntryForEachKey) {
  EncryptedData profile;
  for (SkillType skill : {SkillType::Survivors, SkillType::InfHP1, SkillType::Survivors}) profile.AddSkillLevel(skill);
  EXPECT_EQ(profile.SkillCount(), 2);
  EXPECT_EQ(profile.TotalSkillLevelNumber(), 3);
  EXPECT_EQ(profile.SkillLevel(SkillType::Survivors), 2);

  profile.SetIncidentStatus(IncidentType::PotatoPortal, true);
  profile.SetIncidentStatus(IncidentType::PotatoPortal, false);
  EXPECT_FALSE(profile.IncidentIsUnlocked(IncidentType::PotatoPortal));
  EXPECT_EQ(profile.GetUnlockedIncidents().size(), 1u);

  for (int score : {120, 80}) profile.SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic, score);
  EXPECT_EQ(profile.GetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic), 120);
  EXPECT_EQ(profile.GetGreatestVictoryPoint(Difficulty::Hard, GameModes::Standard), 0);
  EXPECT_EQ(profile.greatestVictoryPoints->size(), 2u);
}

TEST(ProfileRecord, CosmeticsMatchExactlyAndMayRepeat) {
  EncryptedData profile;
  for (int i = 0; i < 2; ++i) profile.AddOwnedCustomizationItem({PremiumItemTypes::Hat, "halo"});
  EXPECT_EQ(profile.OwnedItemCount().Values(), (std::vector{2, 0, 0, 0, 0}));
  EXPECT_FALSE(profile.ContainsCustomizationItem(PremiumItemTypes::Hat, "Halo"));
  EXPECT_FALSE(profile.ContainsCustomizationItem(PremiumItemTypes::Body, "halo"));
}

class ProfileStorage : public GameTest {
 protected:
  static IHandleEncryptedData& Controller() { return GetController<IHandleEncryptedData>(); }
  static std::string CloudPath() { return ServiceSettings::cloudFolder() + "/" + kCloudSaveName; }
  static int PrestigeOnDisk() { return Deserialize<EncryptedData>(Files::Read(kProfileFileName))->prestige; }

  static Shared<EncryptedData> ProfileWith(int prestige, std::string hat) {
    auto profile = MakeShared<EncryptedData>();
    profile->prestige = prestige;
    profile->AddOwnedCustomizationItem({PremiumItemTypes::Hat, std::move(hat)});
    return profile;
  }

  void LoadFromCloud(const std::string& bytes) {
    game.RunFrames(3);
    Files::WritePath(CloudPath(), bytes);
    Controller().CloudLoadData();
    game.RunFrames(3);
  }
};

TEST_F(ProfileStorage, IsWrittenOnLosingFocusAndOnQuitting) {
  Files::Write(kProfileFileName, Serialize(ProfileWith(5, "halo")) + "the tail of a longer profile");
  game.Launch();
  Profile().prestige += 1;
  game.LoseFocus();
  EXPECT_EQ(PrestigeOnDisk(), 6);
  Profile().prestige += 1;
  game.GainFocus();
  EXPECT_EQ(PrestigeOnDisk(), 6);
  game.Quit();
  EXPECT_EQ(PrestigeOnDisk(), 7);
}

TEST_F(ProfileStorage, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  Files::Write("encr.fry.damaged", "older damage");
  Files::Write(kProfileFileName, "not a profile");
  ExpectError("The profile could not be read");
  game.Launch();
  game.LoseFocus();
  EXPECT_EQ(PrestigeOnDisk(), 0);
  EXPECT_EQ(Files::Read("encr.fry.damaged"), "older damage");
  EXPECT_EQ(Files::Read("encr.fry.damaged2"), "not a profile");
}

TEST_F(ProfileStorage, ADamagedRecordOfAPaymentLeavesTheFilesProfile) {
  Files::Write(kProfileFileName, Serialize(ProfileWith(5, "halo")));
  Preferences::SetString(kPaidProfileKey, "not hexadecimal");
  ExpectError("Reading the profile of the last payment failed");
  game.Launch();
  EXPECT_EQ(Profile().prestige, 5);
  EXPECT_FALSE(Preferences::HasKey(kPaidProfileKey));
}

// Left by a payment into a profile that stood in for its unread file, which kept nothing.
TEST_F(ProfileStorage, AnEmptyRecordOfAPaymentIsDroppedWithoutAnError) {
  Files::Write(kProfileFileName, Serialize(ProfileWith(5, "halo")));
  Preferences::SetString(kPaidProfileKey, "");
  game.Launch();
  EXPECT_EQ(Profile().prestige, 5);
  EXPECT_FALSE(Preferences::HasKey(kPaidProfileKey));
}

TEST_F(ProfileStorage, ACloudLoadKeepsOnlyTheLocalCosmetics) {
  Files::Write(kProfileFileName, Serialize(ProfileWith(900, "halo")));
  game.Launch();
  Profile().AddOwnedCustomizationItem({PremiumItemTypes::Hat, "bucket"});
  const std::size_t owned = Profile().FetchListOfOwnedItems().size();
  LoadFromCloud(Serialize(ProfileWith(3, "bucket")));
  EXPECT_EQ(Profile().prestige, 3);
  EXPECT_TRUE(Profile().ContainsCustomizationItem(PremiumItemTypes::Hat, "halo"));
  EXPECT_EQ(Profile().FetchListOfOwnedItems().size(), owned);
}

TEST_F(ProfileStorage, AnEmptyOrDamagedCloudCopyChangesNothing) {
  game.Launch();
  Profile().prestige = 42;
  Preferences::SetString(kLastCloudSaveKey, "01/01/2020 00:00:00");
  ExpectError("Reading the cloud profile failed");
  for (const char* bytes : {"", "mash"}) LoadFromCloud(bytes);
  EXPECT_EQ(Profile().prestige, 42);
  EXPECT_EQ(Preferences::GetString(kLastCloudSaveKey), "01/01/2020 00:00:00");
}

}  // namespace
}  // namespace Kolvane
