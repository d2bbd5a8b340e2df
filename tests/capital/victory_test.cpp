/*
 * Checks how a campaign is scored, how it ends and what the ending pays. Tests set up holdings,
 * potatoes, days or scores, or call WinGame and PlayerLose directly, then follow the result
 * through the final page, the stored preferences and the profile. The first ending holds until a
 * restart, so tests that go through several endings call Restart before each. The prize waits in
 * the preferences until the main menu moves it to the profile, which is why some tests go on to
 * that scene. The clay pot's plants are covered too, since a win hands out their gift.
 */
#include "capital/api/victory.h"

#include "capital/api/assassination.h"
#include "capital/api/clay_pot.h"
#include "capital/api/victory_points.h"
#include "capital/capital_test.h"
#include "capital/clay_pot_system.h"
#include "capital/scoring.h"
#include "capital/ui/final_menus.h"
#include "core/api/game_state.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "menu/api/profile.h"
#include "notifications/api/notification_save_data.h"
#include "online/api/tournament.h"
#include "platform/render/pictures.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/scroll_view.h"
#include "playtest/map_driving.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {
namespace {

IManageVictoryOptions& Victory() { return GetSystem<IManageVictoryOptions>(); }
IClayPotHandler& Pot() { return GetSystem<IClayPotHandler>(); }
void Recount() { Victory().CalculateVictoryPoints(FactionTable()); }

// Makes up the difference with volcano points, which no recount touches.
void SetScore(Factions faction, int score) {
  // The recount makes ScoreOf current before the gap is measured. The gap is added to the volcano
  // points and not stored over them, so a faction's score can be set more than once, upwards or
  // downwards.
  Recount();
  FactionOf(faction).VolcanoEventPoints += score - ScoreOf(faction);
}

void TakeACityOf(Factions people) {
  // Each people is given a different province, picked by its number from land that the player
  // already holds, so the player needs more provinces than the highest number used. Marking it as
  // a city loyal to that people is enough for it to count as taken.
  Hex_Info& province = *LandOf(Factions::Russet).at(ToInt(people));
  province.SetCity(true);
  province.SetLoyalty(people);
}

std::string Stars() {
  std::string stars;
  // One character for each star in the page's order, so a test can compare a whole row such as
  // "**-" at once.
  for (const Ref<Image>& star : Scenes::FindComponent<Final_Victory_Menu>()->starImages) {
    stars += star->picture() == "icons/star" ? '*' : '-';
  }
  return stars;
}

std::string PlantShown() {
  const auto& pot = *Scenes::FindComponent<ClayPotSystemContainer>();
  // An empty string means that the pot is hidden; its image is not read then.
  return pot.clayPotObject->activeSelf() ? pot.growthImage->picture() : "";
}

using VictoryTest = CapitalTest;

TEST_F(VictoryTest, RecountWeighsHoldingsAndOnlyThePlayersConquests) {
  const ProvinceList land(AllLand().begin(), AllLand().begin() + 10);
  // Each flag is written on all ten provinces, also where it is false, so nothing from the map's
  // own layout enters the sum: one monument, two cities, one capital and six plain provinces.
  for (int i = 0; i < 10; ++i) {
    land[i]->SetMonument(i == 0);
    land[i]->SetCity(i == 1 || i == 2);
    land[i]->SetCapital(i == 3);
  }
  // Both factions get the same land, research, potatoes, buildings and kills, so the 4550 points
  // between 9005 and 4455 come from which of them is the player.
  for (const auto& [faction, score] : {std::pair{Factions::Russet, 9005}, {Factions::Red, 4455}}) {
    GetSystem<IMapList>().FactionLandDictionary()[faction] = land;
    FactionData& record = FactionOf(faction);
    record.researchLevel = 3;
    record.Potatoes = 5000;
    record.BuildingCount = {.Farms = 2, .Manufactories = 1};
    record.VictoryPoints->SetKilledTroopsPoints(12000);
    Recount();
    // A second recount must replace the first one's result and not add to it.
    Recount();
    EXPECT_EQ(ScoreOf(faction), score + 10000) << EnumName(faction);
  }
}

TEST_F(VictoryTest, PrestigeComesFromDaysScoreAndOutcome) {
  const double multiplier = GetSystem<IManageGameModeSetUp>().ModeInfo().PrestigeMultiplier;
  DataReference::SetDay(100);
  SetScore(Factions::Russet, 9089);
  // On the same day and score a win is worth 500 more than a defeat, before the mode's multiplier.
  EXPECT_EQ(Victory().ResultingPrestige(true), ToInt(900 * multiplier));
  EXPECT_EQ(Victory().ResultingPrestige(false), ToInt(400 * multiplier));
  GetData<WorldData>().localPrestige = 100.9;
  GetData<WorldData>().extraPrestigeGain = 0.5;
  // Prestige earned during the campaign loses its fraction before the bonus is applied: (400 +
  // 100) * 1.5 = 750, where 100.9 would have given 751.
  EXPECT_EQ(Victory().ResultingPrestige(false), ToInt(750 * multiplier));
}

// The stored outcome is 2 for a win and 1 for a defeat. bringAbout is a plain function pointer, so
// the lambdas in the table cannot capture anything.
struct EndingCase {
  const char* title;
  int storedOutcome;
  const char* achievement;
  void (*bringAbout)();
};

// The lead decides the outcome on the last day: one point ahead wins, while a tie at 50000 is a
// defeat.
void RunOutOfTime(int lead) {
  DataReference::SetDay(Victory().TimeVictoryDate());
  // Without potatoes to spend, Red's score stays as it is set.
  FactionOf(Factions::Red).Potatoes = 0;
  SetScore(Factions::Red, 50000);
  SetScore(Factions::Russet, 50000 + lead);
}

// Some rows create the condition and leave the campaign to notice it, and others call the ending
// outright. The thresholds used here are a million potatoes, none at all, or a city of each of six
// peoples.
const EndingCase kEndings[] = {
    {"Economic Victory", 2, "Tater Plentitude", [] { DataReference::SetPlayerPotatoCount(1000000); }},
    {"Domination Victory", 2, "Domination",
     [] {
       for (int people = 0; people < 6; ++people) TakeACityOf(static_cast<Factions>(people));
     }},
    {"Time Victory", 2, "Took Long Enough", [] { RunOutOfTime(1); }},
    {"Revenge Victory", 2, "Kennebec", [] { Victory().WinGame(Factions::Russet, WinTypes::Revenge); }},
    {"Withering of Time", 1, "Just the Beginning", [] { RunOutOfTime(0); }},
    {"You Were Sacrificed!", 1, "Just the Beginning", [] { DataReference::SetPlayerPotatoCount(0); }},
    {"The Capital Was Taken!", 1, "Just the Beginning", [] { Victory().PlayerLose(DefeatTypes::CapitalTaken); }},
    {"You Were Assassinated!", 1, "Just the Beginning",
     [] {
       GetData<WorldData>().playerHealth = 1;
       GetData<WorldData>().assassinationTime = 0.5f;
       GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(5);
     }},
};

class EndingTest : public CapitalTest, public testing::WithParamInterface<int> {};

TEST_P(EndingTest, ShowsItsPagePaysOnceAndLeadsToTheMainMenu) {
  const EndingCase& ending = kEndings[GetParam()];
  // Stands for prestige from an earlier campaign that has not been collected yet; the new prize
  // must be added to it and not replace it.
  Preferences::SetInt("prestige_gain", 7);
  ending.bringAbout();
  game.Expect(ending.title);
  Preferences::Load();  // as the next launch finds them, had the game been killed on this page
  EXPECT_EQ(Preferences::GetInt("campaign_outcome"), ending.storedOutcome);
  const int prestige = Victory().ResultingPrestige(ending.storedOutcome == 2);
  game.Expect(Format("+{0} Prestige", prestige));

  // Both calls come after the campaign is over and must change neither the stored outcome nor the
  // prize.
  Victory().PlayerLose(DefeatTypes::Assassination);
  Victory().WinGame(Factions::Russet, WinTypes::Economic);
  game.Wait(3);
  EXPECT_TRUE(Time::IsPaused());
  EXPECT_EQ(Preferences::GetInt("campaign_outcome"), ending.storedOutcome);
  EXPECT_EQ(Preferences::GetInt("prestige_gain"), 7 + prestige);
  EXPECT_TRUE(Unlocked(ending.achievement));

  // Read before leaving the page, because the main menu is where the waiting prestige goes into
  // the profile.
  const auto owned = Profile().prestige;
  game.Tap("Main Menu");
  game.WaitUntil("the main menu", [] { return Scenes::Active().name == kMainMenuScene; });
  game.Wait(4);
  EXPECT_FALSE(Time::IsPaused());
  // The waiting 7 and the prize arrive together, and the preference returns to 0 so that the next
  // visit cannot pay them again.
  EXPECT_EQ(Profile().prestige - owned, 7 + prestige);
  EXPECT_EQ(Preferences::GetInt("prestige_gain"), 0);
  // A finished campaign must leave no save to go on with.
  EXPECT_FALSE(game.CanTap("Continue"));
}

INSTANTIATE_TEST_SUITE_P(AllEndings, EndingTest, testing::Range(0, static_cast<int>(std::size(kEndings))));

// As one continued from a save that its award could not delete: the page shows no prize that would never come.
TEST_F(VictoryTest, ACampaignPaidForAlreadyShowsNoPrizeAgain) {
  // The campaign has to be marked as paid before the defeat, since the page decides what to show
  // when it opens.
  Profile().NotePaidFor(GetData<WorldData>().campaignId);
  const int prestige = Profile().prestige;
  Victory().PlayerLose(DefeatTypes::CapitalTaken);
  game.Expect("Prestige paid already");
  EXPECT_FALSE(game.Shows(Format("+{0} Prestige", Victory().ResultingPrestige(false))));
  game.Tap("Main Menu");
  game.WaitUntil("the main menu", [] { return Scenes::Active().name == kMainMenuScene; });
  // Gives the main menu time to hand out any waiting prestige; checked at once, an unchanged
  // profile would prove little.
  game.Wait(4);
  EXPECT_EQ(Profile().prestige, prestige);
}

bool InMainMenu() { return Scenes::Active().name == kMainMenuScene; }

// The page that ends a campaign stands in front of whatever panel was open: the back key is its Main Menu, as the run
// summary's is in a tournament, and never closes the panel behind it unseen.
TEST_F(VictoryTest, TheBackKeyOverAnEndingIsItsMainMenuAndNotThePanelBehind) {
  Play("shelter");
  TapCell(game, NearestLand("enemy"));
  game.Tap("Attack");
  Victory().PlayerLose(DefeatTypes::CapitalTaken);
  game.Expect("The Capital Was Taken!");
  game.Back();
  game.WaitUntil("the main menu", InMainMenu);
}

// The flower's gift stands in front of the victory page, and the back key collects it as its only button does.
TEST_F(VictoryTest, TheBackKeyCollectsTheFlowersGiftBeforeItLeavesTheVictory) {
  Pot().EnableClayPot(ClayPotPlants::LamiiadFlower);
  // Four levels bring the flower to full bloom, which makes the win open the gift page first.
  for (int level = 0; level < 4; ++level) Pot().IncreaseClayPotLevel();
  Victory().WinGame(Factions::Russet, WinTypes::Time);
  game.Expect("In Full Bloom");
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("In Full Bloom"));
  game.Expect("Time Victory");
  // The first back press already unlocks the deity, just as tapping Collect does, while the
  // victory page stays up for the second press.
  EXPECT_TRUE(Profile().lamiid);
  game.Back();
  game.WaitUntil("the main menu", InMainMenu);
}

// The picture of the page that ended the campaign.
Image& EndingPicture() {
  for (const GameObject* root : Scenes::Roots()) {
    for (const Ref<Image>& image : root->GetComponentsInChildren<Image>()) {
      if (image->object().activeInHierarchy() && image->picture().starts_with("endings/")) return *image;
    }
  }
  // Throwing ends the test with a clear message instead of handing back a reference to nothing.
  throw std::runtime_error("No ending's picture is shown.");
}

// A tall screen's room goes to the picture, which shows more of its sky and ground but never cuts off its middle, where
// the figures stand, nor its sides.
TEST_F(VictoryTest, AnEndingsPictureGrowsIntoATallScreen) {
  for (const bool win : {true, false}) {
    Restart();
    win ? Victory().WinGame(Factions::Russet, WinTypes::Economic) : Victory().PlayerLose(DefeatTypes::CapitalTaken);
    std::vector<float> heights;
    for (const WindowSize size : {WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}}) {
      game.Resize(size);
      Image& picture = EndingPicture();
      const Vec2 own = Pictures::Size(picture.picture());
      const Rect rect = picture.rect();
      // The rect's proportions are scaled to the picture's own width: a rect 540 wide and 300
      // high, over a picture 1080 wide, shows 300 / 540 * 1080 = 600 of its height. At least 390
      // must stay in view, and no more than the picture has, with 1 allowed for rounding.
      const float shown = rect.height / rect.width * own.x;  // of the picture's own height, at its whole width
      EXPECT_GE(shown, 390) << win << " " << size.width << "x" << size.height;
      EXPECT_LE(shown, own.y + 1) << win << " " << size.width << "x" << size.height;
      heights.push_back(rect.height);
    }
    // The two windows are equally wide and differ by 600 in height, and more than 500 of that must
    // go to the picture.
    EXPECT_GT(heights[1], heights[0] + 500) << win;  // the tall screen against the usual one
  }
}

// However its story runs, each ending's page holds its picture, story and figures without scrolling on every screen
// from the tallest to the widest, on which the picture would otherwise grow wide and crowd the rest out.
TEST_F(VictoryTest, EveryEndingFitsItsPageOnEveryScreen) {
  // The list is built from the enums' values, so an ending added to either enum is tried as well.
  // Each closure copies its type, because the loop variable is gone by the time it runs.
  std::vector<std::function<void()>> endings;
  for (const WinTypes type : EnumValues<WinTypes>())
    endings.push_back([type] { Victory().WinGame(Factions::Russet, type); });
  for (const DefeatTypes type : EnumValues<DefeatTypes>()) endings.push_back([type] { Victory().PlayerLose(type); });
  for (const auto& end : endings) {
    Restart();
    end();
    for (const WindowSize size : {WindowSize{1080, 2520}, {1080, 1920}, {1260, 1920}, {1440, 1920}}) {
      game.Resize(size);
      const std::string where = Format("{0} at {1}x{2}", EndingPicture().picture(), size.width, size.height);
      // A largest scroll of 0 means that the content is no taller than its view. The picture is
      // looked up again after each resize and not kept from before.
      EXPECT_EQ(EndingPicture().object().GetComponentInParent<ScrollView>()->maxScroll().y, 0) << where;
      EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>{}) << where;
    }
  }
}

TEST_F(VictoryTest, NearMissesEndNothing) {
  // Five of the six peoples' cities are held throughout, while the potatoes stand one above ruin
  // and then one below the economic victory.
  for (int people = 0; people < 5; ++people) TakeACityOf(static_cast<Factions>(people));
  for (const int potatoes : {1, 999999}) {
    DataReference::SetPlayerPotatoCount(potatoes);
    PassSeconds(2);
    EXPECT_FALSE(Victory().Ending()) << potatoes;
  }
  Restart(GameModes::Infinite);
  // Infinite mode has no last day, so even day 5000 brings no time victory or defeat.
  DataReference::SetDay(5000);
  PassSeconds(2);
  EXPECT_FALSE(Victory().Ending());
}

TEST_F(VictoryTest, ARevengeAllowsNoOtherWin) {
  // A reference to the stored pointer, so an object made here becomes part of the campaign's data
  // and WinGame can see it.
  auto& revenge = GetData<NotificationSaveData>().RevengeData;
  if (!revenge) revenge = MakeShared<RevengeRussetData>();
  revenge->EventStarted = true;
  Victory().WinGame(Factions::Russet, WinTypes::Economic);
  // The refused win must leave the clock running as well as record no ending.
  EXPECT_FALSE(Victory().Ending() || Time::IsPaused());
  Victory().WinGame(Factions::Russet, WinTypes::Revenge);
  EXPECT_EQ(Victory().Ending()->how, "Revenge");
}

TEST_F(VictoryTest, EachStarIsJudgedByItself) {
  // The Standard rows show that the second star needs 40000 points. In Infinite mode 20000 are
  // enough for it although the first star stays dark, so no star waits for the one before it.
  const std::tuple<GameModes, int, const char*> cases[] = {{GameModes::Standard, 39999, "*--"},
                                                           {GameModes::Standard, 40000, "**-"},
                                                           {GameModes::Infinite, 20000, "-*-"},
                                                           {GameModes::Custom, 75000, "***"}};
  for (const auto& [mode, score, stars] : cases) {
    Restart(mode);
    SetScore(Factions::Russet, score);
    Victory().WinGame(Factions::Russet, WinTypes::Time);
    EXPECT_EQ(Stars(), stars) << score;
  }
}

TEST_F(VictoryTest, ATournamentEndsInItsSummaryAndKeepsTheWeeksBest) {
  for (const int score : {5000, 3000}) {
    Restart(GameModes::Tournament);
    SetScore(Factions::Russet, score);
    // The weaker second run is won by Red, so a lost run has to reach the same summary and leave
    // the better score in place.
    Victory().WinGame(score > 4000 ? Factions::Russet : Factions::Red, WinTypes::Time);
    game.Expect("Run Finished");
    EXPECT_EQ(Preferences::GetInt(kWeeklyBestKey), 5000);
  }
}

TEST_F(VictoryTest, AFlowerGrowsSurvivesAReloadAndUnlocksItsDeity) {
  EXPECT_EQ(PlantShown(), "");
  Pot().EnableClayPot(ClayPotPlants::LamiiadFlower);
  Pot().IncreaseClayPotLevel();
  Pot().IncreaseClayPotLevel();
  Reload();
  EXPECT_EQ(PlantShown(), "clay_pot/lamiiad_2");
  Pot().IncreaseClayPotLevel();
  Pot().IncreaseClayPotLevel();
  // The picture stops at its third stage while the level goes on to 4, so the level after the
  // reload is read from the data and not from the image.
  EXPECT_EQ(PlantShown(), "clay_pot/lamiiad_3");
  Reload();
  EXPECT_EQ(GetData<WorldData>().plantGrowthLevel, 4);

  Victory().WinGame(Factions::Russet, WinTypes::Time);
  Play("tap Collect\nexpect Time Victory");
  EXPECT_TRUE(Profile().lamiid);
  EXPECT_TRUE(Unlocked("Primordial Tot"));
}

TEST_F(VictoryTest, TheBlightedWeaponIsGivenOnceAndOnlyForAFlowerStillThere) {
  const int owned = Profile().OwnedItemCount()[PremiumItemTypes::Weapon];
  // The first round removes the flower before the win and gives nothing. The next two both show
  // the gift page, but the count stays at owned + 1, so the second bloom adds no further weapon.
  for (const bool kept : {false, true, true}) {
    Restart();
    Pot().EnableClayPot(ClayPotPlants::BlightedFlower);
    if (!kept) Pot().DisableClayPot();
    Victory().WinGame(Factions::Russet, WinTypes::Time);
    EXPECT_EQ(game.Shows("In Full Bloom"), kept);
    EXPECT_EQ(Profile().OwnedItemCount()[PremiumItemTypes::Weapon], owned + kept);
  }
}

}  // namespace
}  // namespace Kolvane
