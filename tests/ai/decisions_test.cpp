/*
 * Checks what computer factions do with their turns: farm, train, research, build, colonize and,
 * on day five, choose a rival and an ally. The short tests give Red a known patch of land and
 * purse, script the draws, and run either the whole decision or one decision manager on its own.
 * At the end whole campaigns are played from fixed seeds, and each faction's deeds are gathered
 * day by day, to show that the decisions also work together.
 */
#include <algorithm>
#include <map>
#include <set>

#include "ai/ai_test.h"
#include "ai/api/ai_base_values.h"
#include "ai/api/faction_ai.h"
#include "ai/decisions/faction_actions.h"
#include "ai/decisions/lottery.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/mode_information.h"
#include "core/api/tutorial_helper.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/reminders.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

using Family = BuildDecision_Manager::SelectableBuildings;

class DecisionsTest : public AiTest {
 protected:
  static FactionData& Reds() { return FactionOf(Red); }
};

TEST(LotteryTest, EveryTicketHasItsOwnerAndAnEmptyDrumNone) {
  // The drum holds four tickets: 0 and 1 belong to the first owner, 2 to owner 3 and 3 to owner 4.
  // Counts of zero or less add no tickets and take none away from others.
  for (const auto& [ticket, owner] : {std::pair{0, 0}, {1, 0}, {2, 3}, {3, 4}}) {
    Random::Script({ticket});
    EXPECT_EQ(DrawTicket({2, 0, -5, 1, 1}), owner);
  }
  EXPECT_EQ(DrawTicket({0, -1}), -1);
}

// Runs on `CampaignTest`, because the setup of `AiTest` wipes the very bonuses that are checked
// here. The second round, after a reload, would find the salt gain added twice if the mode were
// applied again.
TEST_F(CampaignTest, TheModeSetsTheComputerFactionsUpOnceOnly) {
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(FactionOf(Factions::Red).Potatoes, CampaignOptions().enemyStartingPotatoes);
    EXPECT_NEAR(FactionOf(Factions::Green).artHP, CampaignOptions().enemyHPModifier, 1e-6);
    EXPECT_EQ(FactionOf(Factions::White).SaltGain, -1 + CampaignOptions().factionSaltGain);
    EXPECT_LT(FactionOf(Factions::Russet).infAP, CampaignOptions().enemyAPModifier);
    Reload();
  }
}

TEST_F(DecisionsTest, APennilessFactionFarms) {
  Resettle(Red, 4);
  Reds().Potatoes = 0;
  Reds().Colonists = 0;
  Reds().BuildingCount = {.Farms = 2, .RegimentCamps = 1};
  GetSystem<IManageFactionDecisions>().DecideAction(Red);
  // 172 / 3 is 57, with the fraction dropped. No draw is scripted: without potatoes or colonists,
  // any ticket has to end in farming.
  EXPECT_EQ(Reds().Potatoes, (32 + 80 + 60) / 3);
}

TEST_F(DecisionsTest, SaltBuysTrainingTickets) {
  Resettle(Red, 1);
  // Without builders and colonists there are no tickets for building or settling, so those for
  // training come first in the drum.
  Reds().Builders = Reds().Colonists = 0;
  Reds().saltiness = 47;
  // 47 salt adds 5 tickets, and tickets count from 0: with 10 of its own, training would hold 0 to
  // 14, and 15 would be the first for research.
  const int lastTrainTicket = FactionDescriptions().Behaviour(Red).Train + 5 - 1;
  Random::Script({lastTrainTicket});
  GetSystem<IManageFactionDecisions>().DecideAction(Red);
  EXPECT_GT(NextDoor().armySize(), 0);
  EXPECT_EQ(Reds().researchLevel, 0);

  // The first number picks research, the second is how many levels it brings.
  Random::Script({lastTrainTicket + 1, 2});
  GetSystem<IManageFactionDecisions>().DecideAction(Red);
  EXPECT_EQ(Reds().researchLevel, 2);
}

TEST_F(DecisionsTest, ABuildingIsPaidInPotatoesAndCountedOnce) {
  PassSeconds(2);  // in a scene's first second a construction counts as restored, and takes no builder
  Resettle(Red, 1);
  AddProvinceModifier(NextDoor(), "Quarry", ModifierImages::Gold, {{HexModifierEffects::DevelopmentEfficiency, 0.5}});
  BuildDecision_Manager build;
  Reds().Builders = 2;
  Reds().Potatoes = 159;
  EXPECT_FALSE(build.IsActionAppropriate(Red));
  Reds().Potatoes = 1000;
  ASSERT_TRUE(build.IsActionAppropriate(Red));

  Random::Script({0});
  build.DoAction(Red);
  const float development = GetData<BuildingData>().DevelopmentCost(1);
  EXPECT_TRUE(IsBeingBuiltOn(NextDoor()));
  // The quarry lowers the price and not the work: development is the full cost, while each point
  // of it is paid with 5 potatoes rather than the 10 that upgrades are reckoned at below.
  EXPECT_EQ(NextDoor().development(), development);
  EXPECT_EQ(Reds().Potatoes, 1000 - static_cast<int>(5 * development));
  // The farm counts from the moment its construction starts, and a builder is taken for it then.
  EXPECT_EQ(Reds().BuildingCount.Farms, 1);
  EXPECT_EQ(Reds().Builders, 1);

  const int before = Reds().Potatoes;
  // The only province is being built on now, so there is no site left.
  build.DoAction(Red);
  EXPECT_EQ(Reds().Potatoes, before + 5) << "with nothing to build it farms";
}

TEST_F(DecisionsTest, UpgradesNeedResearchPotatoesAndAQuietSite) {
  Resettle(Red, 4);
  // One farm of each level from 1 to 4. The last has nothing above it, so even research 99 finds
  // three targets and not four.
  for (int level = 1; level <= 4; ++level) NextDoor(level - 1).SetBuilding(level);
  const auto targets = [](int research, int potatoes, Family family = Family::Farm) {
    Reds().researchLevel = research;
    Reds().Potatoes = potatoes;
    return Count(BuildDecision_Manager::AvailableUpgradeTargets(family, Red));
  };
  const int secondPrice = static_cast<int>(10 * BuildDecision_Manager::BuildingDevelopment(Family::Farm, 2));
  EXPECT_EQ(targets(14, 9999), 0);
  EXPECT_EQ(targets(15, 9999), 1);
  EXPECT_EQ(targets(30, 9999), 2);
  EXPECT_EQ(targets(99, 9999), 3);
  EXPECT_EQ(targets(99, 9999, Family::Fort), 0);
  // At research 30 the first two farms may rise. The exact price of the dearer upgrade allows
  // both, and one potato less leaves only the cheaper.
  EXPECT_EQ(targets(30, secondPrice), 2);
  EXPECT_EQ(targets(30, secondPrice - 1), 1);
  NextDoor().SetConstruction(true);
  EXPECT_EQ(targets(99, 9999), 2);
}

TEST_F(DecisionsTest, FactoriesComeWithResearchLevelEighty) {
  for (const auto& [level, last] : {std::pair{79, Family::Regiment}, {80, Family::Factory}}) {
    Reds().researchLevel = level;
    // So high a draw falls on the last family on offer, which shows whether factories are among
    // them.
    Random::Script({999});
    EXPECT_EQ(BuildDecision_Manager::WantedBuilding(Red), last);
  }
}

TEST_F(DecisionsTest, AColonistSettlesOpenLandOnly) {
  Resettle(Red, 1);
  ColonizeDecision_Manager colonize;
  const ProvinceList around = Extension_Methods::FindSurroundingLand(NextDoor());
  const Ref<Hex_Info> open = *std::ranges::find_if(around, [](const auto& land) { return !land->IsPlayers(); });
  open->FactionChange(NoFaction);
  open->modifierList().clear();
  // All the other neighbours are closed to settlers, so that `open` is the one place a colonist
  // can go.
  for (const Ref<Hex_Info>& land : around) {
    if (land != open) AddProvinceModifier(*land, "Bog", ModifierImages::River, {{HexModifierEffects::NoColonize, 1}});
  }
  Reds().Colonists = 0;
  EXPECT_FALSE(colonize.IsActionAppropriate(Red));
  Reds().Colonists = 1;
  ASSERT_TRUE(colonize.IsActionAppropriate(Red));

  open->SetBeingAttacked(true);
  colonize.DoAction(Red);
  // Land under attack is passed over, and the colonist is not spent on it.
  EXPECT_EQ(Reds().Colonists, 1);
  open->SetBeingAttacked(false);
  colonize.DoAction(Red);
  EXPECT_EQ(Reds().Colonists, 0);
  PassSeconds(93);
  EXPECT_EQ(open->occupation(), Red);
}

TEST_F(DecisionsTest, TrainingFollowsPurseAndMoodAndRefundsWhatHasNoRoom) {
  struct Case {
    int potatoes, saltiness, rivals;
    TroopCounts trained;
    int left;
  };
  DataReference::SetPlayerPotatoCount(1000);
  Reds().trainAmount = 10;
  Reds().Rival = White;
  // The draw is the same each time, so the purse decides the kind. A province pays 15, 30 or 60
  // for the first, second or third: 29 cannot meet 30 and leaves 14, 59 cannot meet 60 and leaves
  // 29. The price does not follow the number trained, which is 0, 20 or 55 for the same 60, as
  // wealth beside others and salt have it.
  for (const Case& c : {Case{29, 0, 14, {5, 0, 0}, 14},
                        {59, 0, 29, {0, 5, 0}, 29},
                        {60, 0, 100, {0, 0, 0}, 0},
                        {1060, 0, 800, {0, 0, 20}, 1000},
                        {10060, 150, 10000, {0, 0, 55}, 10000}}) {
    Resettle(Red, 1);
    Reds().Potatoes = c.potatoes;
    Reds().saltiness = c.saltiness;
    FactionOf(White).Potatoes = c.rivals;
    Random::Script({5});
    TrainDecision_Manager().DoAction(Red);
    EXPECT_EQ(NextDoor().army()->Counts(), c.trained) << c.potatoes;
    EXPECT_EQ(Reds().Potatoes, c.left);
  }

  Reds().Rival = NoFaction;
  Reds().saltiness = 0;
  // Both provinces are full by the common limit, but a city has room for more. Two times 30 is
  // paid, leaving 1000, and the ten who find no room in the first province bring back 2 each.
  Resettle(Red, 2, {Reds().TrainLimit(), 0, 0});
  NextDoor(1).SetCity(true);
  Reds().Potatoes = 1060;
  Random::Script({1});
  TrainDecision_Manager().DoAction(Red);
  EXPECT_EQ(NextDoor().army()->Ranged(), 0);
  EXPECT_EQ(NextDoor(1).army()->Ranged(), 10);
  EXPECT_EQ(Reds().Potatoes, 1000 + 2 * 10);
}

TEST_F(DecisionsTest, OnDayFiveEveryFactionTakesSidesOnce) {
  // The player has a rival already but no ally, so only the reminder about alignment is due.
  FactionOf(Russet).Rival = Green;
  DawnOf(4);
  EXPECT_EQ(Reds().Rival, NoFaction);
  Reload();
  DawnOf(5);
  EXPECT_EQ(TopNotificationTitle(), "Rivalries");
  EXPECT_TRUE(ReminderOf(Reminders::ViewAlignment).TextActive);
  EXPECT_FALSE(ReminderOf(Reminders::ViewRival).TextActive);

  const std::array traits = {"Noble Pride",    "Urban Complexity", "Inwards Perfection",
                             "Battle Tactics", "War Tradition",    "En Masse"};
  for (Factions faction : kOriginalComputerFactions) {
    const FactionData& record = FactionOf(faction);
    EXPECT_TRUE(record.Rival != faction && record.Alignment != faction && record.Rival != record.Alignment);
    // The trait comes from the ally and not from the faction itself: the list is in the order of
    // the factions' numbers.
    EXPECT_TRUE(record.HasModifier(traits.at(ToInt(record.Alignment))));
    EXPECT_TRUE(record.HasModifier("Russet Alienation"));
    EXPECT_FALSE(record.HasModifier("Russet Passivism"));
  }
  AnswerPopups(game);
  const int modifiers = Count(Reds().modifierStorage);
  Reload();
  // Gives a second choice the time to happen, if the reload were to set one off.
  PassSeconds(3);
  EXPECT_EQ(Count(Reds().modifierStorage), modifiers);
}

TEST_F(DecisionsTest, ASaveFromJustBeforeTheChoiceStillGetsIt) {
  // The day is set without a dawn, so the save is already on day five while nobody has chosen yet.
  DataReference::SetDay(5);
  Preferences::SetInt("rivalTutorialDone", 0);
  Reload();
  game.WaitUntil("the tutorial", TutorialOn);
  EXPECT_NE(Reds().Rival, NoFaction);
  EXPECT_TRUE(Reds().HasModifier("Russet Passivism"));
  EXPECT_EQ(TopNotificationTitle(), "");
}

// The player is kept alive, so that the others get their ninety days.
class LongCampaignTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  LongCampaignTest() : GameTest({.seed = GetParam()}) {}

  static void ShelterPlayer() {
    DataReference::SetPlayerPotatoCount(20000);
    GetData<WorldData>().assassinationProbModifier = 0;
    for (Factions faction : FactionTable().Keys()) {
      // The bonus is added to the desire to attack, so this keeps it far below what a raid needs.
      // It is set anew each day, along with the purse, in case the game has changed them.
      FactionOf(faction).attackRussetBonusProbability = -10000;
      FactionOf(faction).RevoltProgress = 0;
    }
  }

  // The computer has no ships, so a faction that starts on islets stays there.
  static bool IsMarooned(Factions faction) {
    const auto isOwn = [faction](const Ref<Hex_Info>& province) { return province->occupation() == faction; };
    // Without the first check a faction that has lost all its land would pass as marooned, since
    // `all_of` is true of nothing, and its missing deeds would be excused.
    return !LandOf(faction).empty() && std::ranges::all_of(LandOf(faction), [&](const Ref<Hex_Info>& province) {
      return std::ranges::all_of(Extension_Methods::FindSurroundingLand(*province), isOwn);
    });
  }

  // Looks at the state once a day and only ever adds, so a deed counts even if its traces are gone
  // later.
  void NoteDeeds(Factions faction) {
    const FactionData& record = FactionOf(faction);
    std::set<std::string>& done = deeds[faction];
    if (record.BuildingCount.Farms + record.BuildingCount.Forts > 0) done.insert("builds");
    if (record.researchLevel >= 10) done.insert("researches");
    // An attack sets the count to -1, so it is still low at the next daily look. In the first days
    // a low count would prove nothing.
    if (record.daysSinceLastAttack <= 1 && DataReference::Day() > 5) done.insert("attacks");
    for (const Ref<Hex_Info>& province : LandOf(faction)) {
      // Land that was nobody's when the campaign began, whichever way the faction came by it.
      if (wild.contains({province->c(), province->n()})) done.insert("expands");
      if (province->armySize() > FactionData::BASE_AI_TROOP_LIMIT && !province->city()) done.insert("trains");
    }
  }

  std::set<std::pair<int, int>> wild;
  std::map<Factions, std::set<std::string>> deeds;
};

TEST_P(LongCampaignTest, EveryFactionLivesAFullLife) {
  StartCampaign(game);
  // Has to be noted before the first day is played, while the empty land is still empty.
  for (const Ref<Hex_Info>& province : LandOf(Factions::NoFaction)) wild.insert({province->c(), province->n()});
  Player player(game, PlayerKind::idle);
  for (int day = 1; day < 90; ++day) {
    ShelterPlayer();
    player.PlayUntilDay(day);
    ASSERT_FALSE(player.IsOver()) << "day " << day;
    for (Factions faction : kOriginalComputerFactions) NoteDeeds(faction);
  }
  const std::set<std::string> all = {"attacks", "builds", "expands", "researches", "trains"};
  for (Factions faction : kOriginalComputerFactions) {
    if (IsMarooned(faction)) continue;
    // A faction that never did anything gets an empty set here, and so fails with all five deeds
    // missing.
    EXPECT_EQ(deeds[faction], all) << EnumName(faction);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongCampaignTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Kolvane
