/*
 * Checks the player's profile first as a plain record in memory, then as the file that a running
 * game keeps of it. The payment tests take the Difference of two profiles and Apply it to a third.
 * The storage tests put files and preferences in place, launch the game, and compare the live
 * profile with what lies on disk. Files, preferences and expected errors must be set before the
 * launch or cloud load that meets them.
 */
#include <climits>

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
  // Survivors comes twice and InfHP1 once: two entries, three levels in total, and Survivors at 2.
  // A second level raises the entry that is there instead of adding another.
  for (SkillType skill : {SkillType::Survivors, SkillType::InfHP1, SkillType::Survivors}) profile.AddSkillLevel(skill);
  EXPECT_EQ(profile.SkillCount(), 2);
  EXPECT_EQ(profile.TotalSkillLevelNumber(), 3);
  EXPECT_EQ(profile.SkillLevel(SkillType::Survivors), 2);

  profile.SetIncidentStatus(IncidentType::PotatoPortal, true);
  profile.SetIncidentStatus(IncidentType::PotatoPortal, false);
  EXPECT_FALSE(profile.IncidentIsUnlocked(IncidentType::PotatoPortal));
  // A fresh profile has one incident unlocked already, so the count goes back to 1, not to 0, once
  // PotatoPortal is locked again.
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

// Bought: a deity and a skill level; opened: a loot box; won: a best score and a campaign's prize; claimed: gold.
TEST(ProfileRecord, APaymentAddsToAnotherProfileWhatItAddedToItsOwn) {
  EncryptedData before;
  before.prestige = 700;
  before.AddOwnedCustomizationItem({PremiumItemTypes::Hat, "halo"});
  before.AddSkillLevel(SkillType::Survivors);
  before.commonLootboxSave = {{PremiumItemTypes::Body, "sack"}};
  before.SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic, 120);
  before.NotePaidFor("older");
  // The round trip through the serialised form gives after data of its own, so that the changes
  // below cannot reach before.
  EncryptedData after = *Deserialize<EncryptedData>(Serialize(MakeShared<EncryptedData>(before)));
  // A purchase is a negative difference: 118 - 700 = -582, which takes the other profile from 1000
  // to 418.
  after.prestige = 118;
  after.goldChips = 150;
  after.heideniere = true;
  for (const char* hat : {"halo", "bucket"}) after.AddOwnedCustomizationItem({PremiumItemTypes::Hat, hat});
  for (SkillType skill : {SkillType::Survivors, SkillType::Survivors, SkillType::InfHP1}) after.AddSkillLevel(skill);
  after.SetIncidentStatus(IncidentType::PotatoPortal, true);
  // Holds an empty list, which is not the same as holding none. The payment must carry that over,
  // and leave the other profile's rare box alone.
  after.commonLootboxSave.emplace();
  after.SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic, 150);
  after.SetGreatestVictoryPoint(Difficulty::Easy, GameModes::Standard, 40);
  after.NotePaidFor("won");
  const Payment payment{PaymentKey::Fresh("bought"), Difference(before, after)};

  EncryptedData other;
  other.prestige = 1000;
  other.AddSkillLevel(SkillType::Survivors);
  other.rareLootboxSave = {{PremiumItemTypes::Weapon, "fork"}};
  other.SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic, 200);
  Apply(payment, other);
  EXPECT_EQ(other.prestige, 418);
  EXPECT_EQ(other.goldChips, 150);
  EXPECT_TRUE(other.heideniere);
  EXPECT_FALSE(other.espirit);
  EXPECT_EQ(other.FetchListOfOwnedItems(), (std::vector<PremiumCustomizationItem>{{PremiumItemTypes::Hat, "halo"},
                                                                                  {PremiumItemTypes::Hat, "bucket"}}));
  EXPECT_EQ(other.SkillLevel(SkillType::Survivors), 3);
  EXPECT_EQ(other.SkillLevel(SkillType::InfHP1), 1);
  EXPECT_TRUE(other.IncidentIsUnlocked(IncidentType::PotatoPortal));
  EXPECT_EQ(other.commonLootboxSave, std::optional(std::vector<PremiumCustomizationItem>{}));
  EXPECT_EQ(other.rareLootboxSave->size(), 1u);
  // Best scores are merged by the higher value and not summed: 150 loses to the 200 already there,
  // while 40 fills a place that had no score.
  EXPECT_EQ(other.GetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic), 200);
  EXPECT_EQ(other.GetGreatestVictoryPoint(Difficulty::Easy, GameModes::Standard), 40);
  EXPECT_TRUE(other.WasPaidFor("won") && other.Holds(payment.key));
  EXPECT_FALSE(other.WasPaidFor("older"));

  // Paid into the profile that it was made to, it leaves what the payment did.
  Apply(payment, before);
  // Taken from after to before, the difference must be empty but for the payment's key, which
  // Apply notes in the profile it pays. The serialised forms compare the whole record.
  EXPECT_EQ(
      Serialize(MakeShared<EncryptedData>(Difference(after, before))),
      Serialize(MakeShared<EncryptedData>(EncryptedData{.paidPayments = std::vector<std::string>{payment.key.name}})));
}

// Preferences are the player's to edit.
TEST(ProfileRecord, AHostilePaymentIsHeldAtTheEndsOfTheRange) {
  EncryptedData profile;
  profile.prestige = 10;
  Payment payment{{"hostile"}, {}};
  // 10 + INT_MAX, and 1 + INT_MAX for the skill, would overflow a signed int, which is undefined
  // in C++; both sums must stop at INT_MAX.
  payment.adds.prestige = INT_MAX;
  payment.adds.SkillsUnlocked = {{INT_MAX, SkillType::Survivors}};
  profile.AddSkillLevel(SkillType::Survivors);
  Apply(payment, profile);
  EXPECT_EQ(profile.prestige, INT_MAX);
  EXPECT_EQ(profile.SkillLevel(SkillType::Survivors), INT_MAX);
}

class ProfileStorage : public GameTest {
 protected:
  static IHandleEncryptedData& Controller() { return GetController<IHandleEncryptedData>(); }
  static std::string CloudPath() { return ServiceSettings::cloudFolder() + "/" + kCloudSaveName; }
  // Reads the file and not the running game's profile. The file must hold a readable profile, as
  // the result is used unchecked.
  static int PrestigeOnDisk() { return Deserialize<EncryptedData>(Files::Read(kProfileFileName))->prestige; }

  static Shared<EncryptedData> ProfileWith(int prestige, std::string hat) {
    auto profile = MakeShared<EncryptedData>();
    profile->prestige = prestige;
    profile->AddOwnedCustomizationItem({PremiumItemTypes::Hat, std::move(hat)});
    return profile;
  }

  // Puts the bytes where the cloud copy is looked for and asks for a load. The frames run
  // afterwards let it take effect before the caller checks.
  void LoadFromCloud(const std::string& bytes) {
    game.RunFrames(3);
    Files::WritePath(CloudPath(), bytes);
    Controller().CloudLoadData();
    game.RunFrames(3);
  }
};

TEST_F(ProfileStorage, IsWrittenOnLosingFocusAndOnQuitting) {
  // The reader must stop at the end of the profile and ignore the tail, or the 5 would not be
  // there to become 6.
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
  // With this name taken, the unreadable file must move on to the next free one, damaged2, so that
  // neither is lost.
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

// Prestige owed, by an earlier build, to a profile that could not be read: each campaign's share unless the profile has
// had it, and the rest, owed for campaigns that were named by none.
TEST_F(ProfileStorage, PrestigeOwedByAnEarlierBuildIsPaidOnceForEachCampaign) {
  auto profile = ProfileWith(5, "halo");
  profile->NotePaidFor("had");
  Files::Write(kProfileFileName, Serialize(profile));
  // Of the 30 owed, 10 are for a campaign already paid, 15 for a new one, and the remaining 5
  // belong to none that is named. So the profile ends at 5 + 15 + 5 = 25.
  Preferences::SetInt(kOwedPrestigeKey, 30);
  Preferences::SetString(kOwedCampaignsKey, "had=10 new=15 ");
  game.Launch();
  EXPECT_EQ(Profile().prestige, 25);
  EXPECT_TRUE(Profile().WasPaidFor("new"));
  // Already on disk without a loss of focus, and the keys are gone, so another launch finds
  // nothing left to pay.
  EXPECT_EQ(PrestigeOnDisk(), 25);
  for (const char* key : {kOwedPrestigeKey, kOwedCampaignsKey, kPaymentsDueKey}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  }
}

TEST_F(ProfileStorage, ACloudLoadKeepsOnlyTheLocalCosmetics) {
  Files::Write(kProfileFileName, Serialize(ProfileWith(900, "halo")));
  game.Launch();
  // The bucket is in both copies and must not be counted twice after the load, while the halo is
  // missing from the cloud's and must stay. The prestige is replaced, 900 by 3, not summed.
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
