/*
 * Checks which taps and menus a tutorial refuses, how ending one is recorded in the preferences,
 * and when the main tutorial starts. The tests drive the tutorial system directly in a loaded
 * campaign.
 */
#include "core/api/tutorial_helper.h"

#include "platform/audio/audio.h"
#include "platform/storage/preferences.h"
#include "support/campaign_test.h"

namespace Kolvane {
namespace {

using TutorialHelperTest = CampaignTest;

// The second tap permission replaces the first, as both belong to one group, while the menu
// permission stands beside them. The deny sound counts 2, one for each refusal, so the earlier
// questions made no sound.
TEST_F(TutorialHelperTest, PermissionsAllowOneThingOfAGroupAndOnlyMatterDuringATutorial) {
  ITutorialHelper& tutorial = GetSystem<ITutorialHelper>();
  tutorial.TapOnlyCapital();
  tutorial.TapOnlyEnemyLand();
  tutorial.MenuOnlyResearch();
  EXPECT_FALSE(RefusedByTutorial());

  tutorial.EnableTutorialObjects();
  EXPECT_FALSE(RefusedByTutorial(&ITutorialHelper::EnemyLandAccess));
  EXPECT_FALSE(RefusedByTutorial(&ITutorialHelper::MenuResearchAccess));
  EXPECT_TRUE(RefusedByTutorial(&ITutorialHelper::CapitalLandAccess));
  EXPECT_TRUE(RefusedByTutorial());
  EXPECT_EQ(Audio::TimesPlayed("interface/deny"), 2);
}

TEST_F(TutorialHelperTest, EndingATutorialMarksTheRunningOnesDone) {
  // Both marks are cleared first, so the 1 and the 0 at the end can only come from this ending.
  Preferences::SetInt("rivalTutorialDone", 0);
  Preferences::SetInt("siegeTutorialDone", 0);
  GetSystem<ITutorialHelper>().EnableSiegeTutorial();
  EXPECT_TRUE(TutorialOn());
  GetSystem<ITutorialHelper>().EndTutorial();
  EXPECT_FALSE(TutorialOn());
  EXPECT_EQ(Preferences::GetInt("siege_tutorial"), 0);
  EXPECT_EQ(Preferences::GetInt("siegeTutorialDone"), 1);
  EXPECT_EQ(Preferences::GetInt("rivalTutorialDone"), 0);
}

TEST_F(TutorialHelperTest, OnlyANewCampaignStartsTheMainTutorial) {
  // A tutorial that has started either still runs or has cleared the preference.
  const auto started = [] { return TutorialOn() || Preferences::GetInt("tutorial", 1) == 0; };
  Preferences::DeleteKey("tutorial");
  Reload();
  EXPECT_FALSE(started());
  StartCampaign(game);
  EXPECT_TRUE(started());
}

}  // namespace
}  // namespace Kolvane
