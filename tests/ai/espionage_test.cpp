/*
 * Sends spies into the province next door and checks the estimate, the outcome and the traces each
 * mission leaves. Most outcomes go through Run, which taps the mission, scripts the random draws
 * and ticks the spy timers until the province is no longer spied on. Other tests call the spy
 * system directly, where the menu would be in the way or many missions are wanted. Unlocks are
 * switched on in the shared spy data before the menu opens, because they decide which missions it
 * offers.
 */
#include <set>

#include "ai/ai_test.h"
#include "ai/espionage/espionage_system.h"
#include "ai/ui/spy_menu.h"
#include "ai/ui/spy_popups.h"
#include "core/api/menu_manager.h"
#include "core/api/sacrifice_data.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/relations.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "playtest/envoy_driving.h"
#include "research/api/research.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

// Red holds the province next door with 100 infantry and 5 ranged.
class EspionageTest : public AiTest {
 protected:
  void SetUp() override {
    AiTest::SetUp();
    EnemyNextDoor(Red, {100, 5, 0});
  }

  static IntatergenceData& Data() { return GetData<IntatergenceData>(); }
  static IntatergenceFunctionality& Spies() { return GetSystem<IntatergenceFunctionality>(); }

  // Leaves the mission running. The button named by the mission must be on offer, so a test sets
  // its unlocks and relations first.
  void Send(const char* mission) {
    OpenSpyMenu(game, NextDoor());
    game.Tap(mission);
    game.Tap("Send Spy");
  }

  // Sends a spy by taps and lets the mission end with these draws. Gives the title of the news, which it dismisses.
  std::string Run(const char* mission, std::initializer_list<int> draws = {}) {
    Send(mission);
    // Scripted only after the spy has left, so that nothing drawn while sending uses up these
    // values.
    Random::Script(draws);
    // The limit of 400 ticks ends the loop even if a mission never finishes; the check below then
    // fails because a spy is still away.
    for (int second = 0; second < 400 && NextDoor().beingSpied(); ++second) Spies().TickAllTimersDown();
    EXPECT_EQ(Data().spyTatoCount, Data().spyTatoMax);
    const std::string title = TopNotificationTitle();
    AnswerPopups(game);
    return title;
  }
};

TEST_F(EspionageTest, AMissionTakesItsEstimateAndOutlivesAReload) {
  AddProvinceModifier(NextDoor(), "Geese", ModifierImages::Spy, {{HexModifierEffects::SpyDefense, 30}});
  FactionOf(Red).EspionageDefense = 0.5;
  OpenSpyMenu(game, NextDoor());
  // An estimate of 3:45 is 225 seconds, so about 200 remain after the 25 ticks that follow.
  Play("expect MILITARY SCOUTING\nexpect 2/2 Available\ntap Steal\nexpect ETA: 3:45\ntap Send Spy");
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
  Tick<IntatergenceFunctionality>(25);

  Reload();
  EXPECT_EQ(Data().spyTatoCount, 1);
  const int left = Data().CurrentMissions.at(0)->TotalSeconds();
  EXPECT_NEAR(left, 200, 1);
  Tick<IntatergenceFunctionality>(left);
  // Ticking off the remaining seconds is not enough: the mission is settled on the tick after
  // that.
  EXPECT_TRUE(NextDoor().beingSpied());
  Tick<IntatergenceFunctionality>(1);
  EXPECT_FALSE(NextDoor().beingSpied());
  EXPECT_EQ(Data().spyTatoCount, 2);
  EXPECT_EQ(TopNotificationTitle(), "Mission Failed");
}

// Spies who leave or come home while the sheet is open show on it at once.
TEST_F(EspionageTest, TheSheetCountsTheSpiesAtHomeWhileItIsOpen) {
  OpenSpyMenu(game, NextDoor());
  game.Expect("2/2 Available");
  for (int home : {0, 1}) {
    Data().spyTatoCount = home;
    // The open sheet gets a few frames to pick up the count, which was written behind its back.
    game.RunFrames();
    game.Expect(Format("{0}/2 Available", home));
  }
}

TEST_F(EspionageTest, ARefusalCostsNoSpy) {
  const auto refusal = [this](const char* text) {
    Spies().StartMission(SpyMission::kMilitary, NextDoor());
    game.Expect(text);
    AnswerPopups(game);
  };
  // The flags pile up and are not cleared between calls. Each later message therefore has to win
  // over the earlier ones: an attack over a spy, a spy over a construction project. Having no spy
  // at home is reported even with all three set.
  NextDoor().SetConstruction(true);
  refusal("has a construction project");
  NextDoor().SetBeingSpied(true);
  refusal("is already being spied");
  NextDoor().SetBeingAttacked(true);
  refusal("is being attacked");
  EXPECT_EQ(Data().spyTatoCount, 2);
  Data().spyTatoCount = 0;
  refusal("Agents Away");
}

TEST_F(EspionageTest, TheMenuOffersWhatFitsTheProvince) {
  const auto offered = [this](Factions owner) {
    // Hands the province to the new owner before the menu opens, so one province serves all the
    // cases.
    OpenSpyMenu(game, EnemyNextDoor(owner, {}));
    game.Expect("ETA");
    std::string missions;
    for (const char* mission : {"Steal", "Annex", "Frighten", "Enrich", "Infect"}) {
      if (game.CanTap(mission)) missions.append(mission).append(" ");
    }
    game.Back();
    return missions;
  };
  EXPECT_EQ(offered(Red), "Steal ");
  Data().Diplomacy = Data().RivalGeneration = Data().AlignmentGeneration = true;
  EXPECT_EQ(offered(NoFaction), "Annex ");
  FactionOf(Russet).Rival = Red;
  FactionOf(Russet).Alignment = Yellow;
  GetData<WorldData>().blightFired = true;
  // Red as the rival gains Frighten but is not open to Annex, and the blight having fired brings
  // Infect.
  EXPECT_EQ(offered(Red), "Steal Frighten Infect ");
  // A province whose blight has run to 100 is no longer offered for Infect.
  NextDoor().SetBlightProgress(100);
  EXPECT_EQ(offered(Yellow), "Steal Annex Enrich ");
}

TEST_F(EspionageTest, ATutorialAllowsOnlyScouting) {
  OpenSpyMenu(game, NextDoor());
  GetSystem<ITutorialHelper>().TurnOnTutorial();
  // Pressed directly, since the lesson's first page covers the menu.
  const Ref<IntatergenceMenu> menu = Scenes::FindComponent<IntatergenceMenu>();
  menu->ViewMission(SpyMission::kAssassination);
  menu->StartLocalSelectedMission();
  // An assassination was asked for, yet a scouting report appears after 21 ticks: during the
  // tutorial the mission is exchanged for a scouting one.
  Tick<IntatergenceFunctionality>(21);
  EXPECT_TRUE(NextDoor().object().GetComponentInChildren<Dingler_Script>());
}

TEST_F(EspionageTest, ResearchIsStolenFromThoseAhead) {
  const int points = GetSystem<IResearchMaster>().sPoints();
  // One level ahead of Russet is enough for the theft to succeed.
  FactionOf(Red).researchLevel = FactionOf(Russet).researchLevel + 1;
  Data().researchSpyReturn = 3;
  Data().CorporateSabotage = true;
  EXPECT_EQ(Run("Steal", {1, 2}), "Research Found");
  EXPECT_EQ(GetSystem<IResearchMaster>().sPoints(), points + 3);
  EXPECT_TRUE(NextDoor().HasModifier("Sabotaged"));
}

TEST_F(EspionageTest, EightThievesAtOnceAreAnAchievement) {
  AddSpies(6);
  for (int thief = 0; thief < 8; ++thief) {
    EXPECT_FALSE(Unlocked("Your Knowledge is Mine!"));
    // The two spies at hand and the six added make eight. No time passes in the loop, so all stay
    // abroad together, and each needs a province of its own because one already being spied on is
    // refused. The check before each start shows that seven are too few.
    Spies().StartMission(SpyMission::kResearch, *LandOf(NoFaction).at(thief));
  }
  EXPECT_TRUE(Unlocked("Your Knowledge is Mine!"));
}

TEST_F(EspionageTest, AScoutLeavesAReportForADay) {
  // With no inaccuracy the report gives the garrison as exactly 100.
  Data().accuracy = 0;
  Data().EconomicEspionage = Data().Sampling = Data().KnowYourEnemy = true;
  FactionOf(Red).Potatoes = 1250;
  const int before = Potatoes();
  Run("Scout");
  // Sampling takes one percent, rounded down: 12 of 1250. Red keeps 1238, the figure the report
  // then shows.
  EXPECT_EQ(Potatoes(), before + 12);
  EXPECT_TRUE(NextDoor().HasModifier("Scouted"));

  game.Tap("Report");
  const Ref<MilitaryReportInfo> report = Scenes::FindComponent<MilitaryReportInfo>();
  Play("expect Red Potato Count:\nexpect 1238\nexpect 100\nback");
  // The reference was taken while the report was open and turns empty once going back has
  // destroyed it.
  EXPECT_FALSE(report);
  PassSeconds(61);
  EXPECT_FALSE(Scenes::FindComponent<Dingler_Script>());
}

TEST_F(EspionageTest, ReportsAreRoughAndSamplingNeverCosts) {
  Data().Sampling = true;
  // One percent of a negative stock would be taken from the player, so the count has to stay as it
  // was.
  FactionOf(Red).Potatoes = -5000;
  const int before = Potatoes();
  for (int scout = 0; scout < 30; ++scout) Spies().ResolveMission(SpyMission::kMilitary, NextDoor());
  std::set<int> estimates;
  for (const auto& report : NextDoor().object().GetComponentsInChildren<Dingler_Script>())
    estimates.insert(report->troops[0]);
  // The set is sorted, so its first and last elements are the lowest and highest estimates. Both
  // must stay within 15 of the true 100, and thirty scouts give room for a miss on either side.
  EXPECT_TRUE(*estimates.begin() >= 85 && *estimates.begin() < 100);
  EXPECT_TRUE(*estimates.rbegin() <= 115 && *estimates.rbegin() > 100);
  EXPECT_EQ(Potatoes(), before);
}

TEST_F(EspionageTest, AnAssassinThinsTheGarrisonOrSwellsIt) {
  Data().AssassinationLeague = true;
  // Draws below 30 succeed. At 29, 40 percent of the garrison remains, 100 and 5 becoming 40 and
  // 2. At 30 it grows by 30 percent instead, 100 and 7 becoming 130 and 9, with 9.1 rounded down.
  EXPECT_EQ(Run("Assassinate", {29}), "Assassination Success");
  EXPECT_EQ(NextDoor().army()->Counts(), (TroopCounts{40, 2, 0}));
  EXPECT_TRUE(GetData<SacrificeData>().AssassinationLeagueDiscount);
  EnemyNextDoor(Red, {100, 7, 0});
  EXPECT_EQ(Run("Assassinate", {30}), "Assassination Failure");
  EXPECT_EQ(NextDoor().army()->Counts(), (TroopCounts{130, 9, 0}));
  PassSeconds(5);
  EXPECT_FALSE(Scenes::Find("Chaos"));
}

TEST_F(EspionageTest, AnExplorerChartsAndFindsRelicsInTheWild) {
  EnemyNextDoor(NoFaction, {});
  Data().RelicHunter = true;
  const int before = Potatoes();
  Run("Explore");
  EXPECT_EQ(Potatoes(), before + ToInt(GetData<MilitaryData>().looting));
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(NextDoor())) EXPECT_TRUE(land->KnownOnMap());
}

TEST_F(EspionageTest, AnAnnexationNeedsItsOneDraw) {
  Data().Diplomacy = true;
  EXPECT_EQ(Run("Annex", {0}), "Bad Diplomacy");
  EXPECT_EQ(NextDoor().occupation(), Red);
  Data().diplomacyChanceIncrease = 7;
  Run("Annex", {99});  // held to 1: the odds are one in two at best
  EXPECT_TRUE(NextDoor().IsPlayers());
}

TEST_F(EspionageTest, FearAndCulturePayByTheMinute) {
  Data().RivalGeneration = Data().AlignmentGeneration = true;
  FactionOf(Russet).Rival = Red;
  FactionOf(Russet).Alignment = Yellow;
  Run("Frighten");
  EXPECT_EQ(GetSystem<IManagePlayerRivalry>().RivalryValue(), 5);
  // Enrich meets a spy defence of 30 that Frighten did not, and brings 6 where Frighten brought 5.
  AddProvinceModifier(EnemyNextDoor(Yellow, {}), "Geese", ModifierImages::Spy, {{HexModifierEffects::SpyDefense, 30}});
  Run("Enrich");
  EXPECT_EQ(GetSystem<IManagePlayerAlignment>().AlignmentValue(), 6);
}

TEST_F(EspionageTest, ASpyCanCarryTheBlight) {
  // Without this flag the menu has no Infect button for Run to tap.
  GetData<WorldData>().blightFired = true;
  Run("Infect");
  EXPECT_TRUE(NextDoor().IsBlighted());
}

}  // namespace
}  // namespace Kolvane
