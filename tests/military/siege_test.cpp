/*
 * Lays siege to an enemy city beside the capital and follows it through its waves to its fall or
 * to the army's defeat. Each wave is a countdown in SiegeTimerFunctionality, then a battle; after
 * the last wave one more countdown runs before the city changes hands. Helpers look the siege up
 * by province at every call, so they still work after a reload, and yield an empty reference once
 * it is over. Some tests set the wave level by hand to reach the fall without fighting, and others
 * drive the menus or check how bubbles and boards are laid out.
 */
#include "ai/api/faction_ai.h"
#include "ai/attacks/faction_attack_manager.h"
#include "capital/api/sacrifice.h"
#include "core/api/world_data.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/api/raids.h"
#include "military/api/seize_supplies.h"
#include "military/api/training.h"
#include "military/battles/figures.h"
#include "military/sieges/siege_handler.h"
#include "military/ui/reinforcement_menu.h"
#include "military/war_test.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"
#include "special_events/api/blight.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

class SiegeTest : public WarTest {
 protected:
  static ISiegeHandler& Sieges() { return GetSystem<ISiegeHandler>(); }
  static Ref<Siege_Script> Siege() { return Sieges().GetActiveSiege(NextDoor()); }
  static void TickSieges(int seconds) { Tick<SiegeTimerFunctionality>(seconds); }

  // The siege gets a clone of the capital's army, and the capital is empty afterwards. Popups
  // raised by the start are answered here so that later taps reach the map.
  void Besiege(const TroopCounts& army, const TroopCounts& garrison = {50, 0, 0}, Factions owner = Factions::Red) {
    Army().SetCounts(army);
    Sieges().CreateNewSiege(EnemyCityNextDoor(owner, garrison), Army().Clone());
    AnswerPopups(game);
  }

  // Ticks until the battle opens, 61 seconds at most, and stops there so that no siege second
  // passes during the fight. A failed assertion leaves only this helper, not the test that called
  // it.
  void StartWave() {
    for (int second = 0; second < 61 && !Siege()->BattleGoingOn(); ++second) TickSieges(1);
    ASSERT_TRUE(Siege()->BattleGoingOn());
  }

  void FightWave() {
    StartWave();
    FightOut(NextDoor());
  }
};

TEST_F(SiegeTest, WavesGrowWithTheDayAndTheCamps) {
  // Only the first entry names its type; the others take theirs from it. Day and camps both vary:
  // 12 camps on day 30 give 6 waves, fewer than 3 camps on day 120.
  for (const auto [day, camps, waves] : {std::array{0, 0, 3}, {120, 3, 7}, {30, 12, 6}}) {
    DataReference::SetDay(day);
    FactionOf(Factions::Red).BuildingCount.RegimentCamps = camps;
    EXPECT_EQ(SiegeTimerFunctionality::SiegeTotalLevels(Factions::Red), waves);
  }
}

TEST_F(SiegeTest, ACityFallsOnceAfterItsWavesWhateverIsReloaded) {
  const double tapMultiplier = GetData<WorldData>().tapMultiplier;
  Besiege({5000, 5000, 0});
  EXPECT_EQ(Army().TotalTroopCount(), 0);
  // The troops count as the player's while they are away, although the capital holds none.
  EXPECT_EQ(GetSystem<IManageTraining>().CurrentTroopCount(), 10000);
  FightWave();
  // A won wave is followed by a stronger garrison: the city began with 50.
  EXPECT_GT(NextDoor().armySize(), 100);
  Reload();
  Military().baseBattleRate = 0.5f;
  StartWave();
  // While a wave is fought the troops belong to the battle. Counting them on standby too would
  // double the army after the reload that follows.
  EXPECT_EQ(Sieges().RussetTroopsInSiegeStandby(), 0);
  Reload();
  FightOut(NextDoor());
  FightWave();
  ASSERT_EQ(Siege()->TimeLeft()->currentLevel, 3);

  Hex_Info& hinterland = *Extension_Methods::FindSurroundingLand(NextDoor()).at(0);
  hinterland.FactionChange(Factions::Red);
  const int survivors = Siege()->TimeLeft()->RussetArmy.TotalTroopCount();
  TickSieges(60);
  EXPECT_FALSE(NextDoor().IsPlayers());
  // The draw is scripted just before the 61st tick, on which the city falls, so that none of the
  // 60 earlier ticks can use it.
  Random::Script({0});
  TickSieges(1);
  EXPECT_TRUE(hinterland.IsPlayers());
  // Reloads right after the fall and ticks on: the survivors must come home once, and the bonus of
  // 0.3 must be added once. The hinterland reference is not used beyond this point, while
  // NextDoor() finds the province anew.
  Reload();
  TickSieges(2);
  EXPECT_FALSE(Siege());
  EXPECT_TRUE(NextDoor().IsPlayers());
  EXPECT_FALSE(NextDoor().beingAttacked());
  EXPECT_EQ(Army().TotalTroopCount(), survivors);
  EXPECT_NEAR(GetData<WorldData>().tapMultiplier, tapMultiplier + 0.3, 1e-9);
}

TEST_F(SiegeTest, ALostWaveEndsTheSiegeAndIsReported) {
  Besiege({40, 0, 0}, {900, 0, 0});
  FightWave();
  EXPECT_FALSE(Siege());
  EXPECT_FALSE(NextDoor().beingAttacked());
  // A quarter of the 40 besiegers return to the capital.
  EXPECT_EQ(Army().inf, 10);
  game.Expect("Crushing Defeat");
}

TEST_F(SiegeTest, ARefusedWaveIsTriedAgain) {
  Besiege({100, 0, 0});
  NextDoor().SetBeingSpied(true);
  // Two seconds beyond the usual 61 pass without a battle, as the spied-on city refuses it. The
  // siege holds its claim on the province, and one tick after the spying ends the wave begins.
  TickSieges(63);
  EXPECT_FALSE(Siege()->BattleGoingOn());
  EXPECT_TRUE(NextDoor().beingAttacked());
  NextDoor().SetBeingSpied(false);
  TickSieges(1);
  EXPECT_TRUE(Siege()->BattleGoingOn());
}

TEST_F(SiegeTest, TheBlightedKingDefendsTheLastWave) {
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  Besiege({50000, 50000, 0}, {50, 0, 0}, Factions::Blighted);
  // May be called only while a battle runs, since it follows the battle to its brawler.
  const auto kingFights = [] {
    return static_cast<bool>(
        Battles().ReturnBattle(NextDoor())->potatoBrawlerd->object().GetComponent<Blighted_King_Animation_Helper>());
  };
  FightWave();
  StartWave();
  EXPECT_FALSE(kingFights());
  FightOut(NextDoor());
  StartWave();
  EXPECT_TRUE(kingFights());
  FightOut(NextDoor());
  Reload();
  // The king came with the last battle and must not be left standing in the province after it, nor
  // be brought back by the reload.
  EXPECT_FALSE(NextDoor().object().GetComponentInChildren<Blighted_King_Animation_Helper>());

  TickSieges(60);
  Random::Script({0});
  TickSieges(1);
  EXPECT_TRUE(Unlocked("The Blighted Keep"));
  EXPECT_EQ(TopNotificationTitle(), "The Garden in the Keep");
}

TEST_F(SiegeTest, ReinforcementsAndABarrageByTaps) {
  Army().SetCounts({100, 0, 80});
  OpenFromRing(EnemyCityNextDoor(Factions::Red, {50, 0, 0}), "Siege");
  SendAll(game, TroopType::Infantry);
  game.Tap("Lay Siege!");
  game.Expect("You're denser than I thought!");
  AnswerPopups(game);

  OpenFromRing(NextDoor(), "Reinforce");
  game.Tap("Barrage");
  // The siege army has no artillery yet, so the barrage is closed until the 80 guns arrive.
  EXPECT_FALSE(game.CanTap("Open Fire!"));
  game.Tap("Back");
  SendAll(game, TroopType::Artillery);
  game.Tap("Reinforce!");
  // Refers to the siege's own record, so the checks further down see later changes. This holds
  // because no reload follows.
  const Siege_Class& record = *Siege()->TimeLeft();
  EXPECT_EQ(record.RussetArmy.Counts(), (TroopCounts{100, 0, 80}));
  EXPECT_EQ(Army().TotalTroopCount(), 0);

  OpenFromRing(NextDoor(), "Reinforce");
  game.Tap("Barrage");
  game.Tap("Open Fire!");
  // The barrage takes the artillery from 80 to 5 and brings the countdown below 30 seconds.
  EXPECT_EQ(record.RussetArmy.art, 5);
  EXPECT_LT(record.TotalSeconds(), 30);
}

TEST_F(SiegeTest, ReinforcementsAreWhatTheCapitalStillHas) {
  Besiege({10, 0, 0});
  Army().SetCounts({100, 0, 0});
  OpenFromRing(NextDoor(), "Reinforce");
  SendAll(game, TroopType::Infantry);
  // Everyone was selected when the capital held 100. Now only 30 are there to send, so the siege
  // has 10 + 30 = 40 and the capital 0, not less.
  Army().SetInfantry(30);
  game.Tap("Reinforce!");
  EXPECT_EQ(Siege()->TimeLeft()->RussetArmy.inf, 40);
  EXPECT_EQ(Army().inf, 0);
}

// While the menu stays open it shows the siege army as the waves leave it, and offers the barrage once it can be fired.
TEST_F(SiegeTest, TheReinforcementMenuShowsTheSiegeArmyAsItIsNow) {
  Besiege({10, 0, 0});
  OpenFromRing(NextDoor(), "Reinforce");
  const Reinforcement_Menu& menu = *Scenes::FindComponent<Reinforcement_Menu>();
  EXPECT_EQ(menu.currentInfantry->text(), "10");
  game.Tap("Barrage");
  EXPECT_FALSE(game.CanTap("Open Fire!"));
  // Changes the siege behind the open menu. Artillery and time on the countdown are supplied
  // together, and frames alone must then open the barrage.
  Siege()->TimeLeft()->RussetArmy.SetCounts({4, 0, 80});
  Siege()->TimeLeft()->secondsLeft = 50;
  game.RunFrames();
  EXPECT_TRUE(game.CanTap("Open Fire!"));
  game.Tap("Back");
  EXPECT_EQ(menu.currentInfantry->text(), "4");
  EXPECT_EQ(menu.currentArtillery->text(), "80");
}

TEST_F(SiegeTest, ThereIsNoReinforcingSomeoneElsesAttack) {
  TapCell(game, EnemyCityNextDoor(Factions::Red, {50, 0, 0}));
  // The flag is raised after the menu has opened and with no siege of ours, so the tap must not
  // lead to a siege army that does not exist.
  NextDoor().SetBeingAttacked(true);
  game.Tap("Siege");
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("Our Siege Army"));
}

TEST_F(SiegeTest, ASiegeReloadedEverySecondKeepsItsArmyInOnePlace) {
  Military().baseBattleRate = 0.3f;
  const double tapMultiplier = GetData<WorldData>().tapMultiplier;
  Besiege({5000, 0, 0});
  int troops = 5000;
  // Runs before every reload, and once more after the last, so it must stand being repeated.
  // Troops may fall in battle but never rise between two calls, which would mean an army held in
  // two places.
  ReloadEverySecondWhile([&] {
    const int now = GetSystem<IManageTraining>().CurrentTroopCount();
    EXPECT_LE(now, troops);
    EXPECT_GT(now, 4000);
    troops = now;
    if (!Siege()) return false;
    EXPECT_TRUE(NextDoor().beingAttacked());
    EXPECT_EQ(Siege()->BattleGoingOn(), static_cast<bool>(Battles().ReturnBattle(NextDoor())));
    // Skips most of a wait between waves, leaving its last seconds to be reloaded one by one;
    // otherwise the waits would use up much of the 400 reloads allowed.
    if (Siege()->TimeLeft()->TotalSeconds() > 10) TickSieges(58);
    return true;
  });
  EXPECT_TRUE(NextDoor().IsPlayers());
  EXPECT_FALSE(NextDoor().beingAttacked());
  EXPECT_EQ(Army().inf, troops);
  EXPECT_NEAR(GetData<WorldData>().tapMultiplier, tapMultiplier + 0.3, 1e-9);
}

TEST_F(SiegeTest, AFallenCityBringsItsIdleNeighboursAndMayBeSacked) {
  Besiege({100, 0, 0});
  Hex_Info& busy = *Extension_Methods::FindSurroundingLand(NextDoor()).at(0);
  Hex_Info& seized = *Extension_Methods::FindSurroundingLand(NextDoor()).at(1);
  for (Hex_Info* neighbour : {&busy, &seized}) neighbour->FactionChange(Factions::Red);
  // Building work keeps this neighbour with Red when the city falls. The seizure on the other one
  // does not, and it ends with the change of hands.
  busy.SetConstruction(true);
  GetSystem<ISeizeSuppliesSystem>().StartSeizeSupplies(seized);
  Military().enemyOfThePotatoes = true;
  const int potatoes = DataReference::PlayerPotatoCount() + 12 * GetSystem<ISacrifice>().PotatoSacrifice();
  Siege()->TimeLeft()->currentLevel = 3;
  TickSieges(60);
  Random::Script({2});
  TickSieges(1);
  EXPECT_EQ(busy.occupation(), Factions::Red);
  EXPECT_TRUE(seized.IsPlayers());
  EXPECT_FALSE(seized.beingAttacked());
  // The sum expected was worked out before the fall. The margin of 120 lets the sacrifice, counted
  // 12 times, grow by 10.
  EXPECT_NEAR(DataReference::PlayerPotatoCount(), potatoes + 8000, 12 * 10);  // the sacrifice grows with the land
  EXPECT_EQ(TopNotificationTitle(), "Sack of " + NextDoor().provinceName());
  EXPECT_TRUE(Unlocked("Siege Master"));
}

// Yellow was fighting Red for a province beside the city when the city fell. Their battle ends with the fall, so that
// the province is free for a raid, and its battle is not left open to a second attack.
TEST_F(SiegeTest, AFallenCityEndsTheBattlesOfOthersAroundIt) {
  Besiege({100, 0, 0});
  std::vector<Ref<Hex_Info>> around = Extension_Methods::FindSurroundingLand(NextDoor());
  // The provinces chosen next change faction, which must not happen to a capital.
  std::erase_if(around, [](const Ref<Hex_Info>& province) { return province->capital(); });
  Hex_Info& field = *around.at(0);
  Hex_Info& raiders = *around.at(1);
  field.FactionChange(Factions::Red);
  raiders.FactionChange(Factions::Green);
  raiders.ChangeArmy(TroopCounts{20, 0, 0}, false);
  GetSystem<IManageFactionAttacking>().FactionAttackIfPossible(Factions::Yellow, field);
  ASSERT_TRUE(field.beingAttacked());
  Siege()->TimeLeft()->currentLevel = 3;
  TickSieges(61);
  AnswerPopups(game);
  ASSERT_TRUE(field.IsPlayers());
  EXPECT_FALSE(field.beingAttacked());

  RaidFrom(raiders, field);
  TapCell(game, field);
  game.Tap("Defend!");
  ASSERT_TRUE(Battles().ReturnBattle(field));
  // Runs the other factions' attack timers past the end of their broken-off battle, which must not
  // clear the flag that now belongs to our defence.
  Tick<FactionAttack_Manager>(30);  // longer than any battle of theirs on open land
  EXPECT_TRUE(field.beingAttacked());
  FightOut(field);
  EXPECT_FALSE(field.beingAttacked());
}

// The siege's board is wider than a tile and stands over the province above its city. Each of our provinces around the
// city is raided, the capital among them, and the capital once more from elsewhere, as by a second rebellion.
TEST_F(SiegeTest, RaidBubblesStandClearOfTheBoardOfASiegeNextDoorAndOfEachOther) {
  Besiege({200, 0, 0});
  int raids = 0;
  for (const Ref<Hex_Info>& province : Extension_Methods::FindSurroundingLand(NextDoor())) {
    if (!province->IsPlayers()) continue;
    RaidFrom(NextDoor(), *province);
    ++raids;
  }
  ASSERT_GE(raids, 2);
  PassSeconds(20);
  // Adds a second raid on the capital, so the number of bubbles expected is one more than the
  // raids counted above.
  RaidFrom(EnemyNextDoor(Factions::Green, {60, 30, 10}, 3), CapitalProvince());
  AnswerPopups(game);
  // Reads the siege and its board afresh on each call, so it also serves after the reload. Each
  // pair of bubbles is compared once, against those listed before it.
  const auto expectApart = [raids](const std::string& when) {
    const Rect board = Siege()->siegeCanvas->GetComponent<Widget>()->screenRect();
    std::vector<std::pair<std::string, Rect>> bubbles;
    for (const Ref<RaidContainer>& raid : Scenes::ActiveRoot().GetComponentsInChildren<RaidContainer>()) {
      const Ref<Widget> bubble = raid->object().GetComponentInChildren<WorldCanvas>()->object().GetComponent<Widget>();
      bubbles.emplace_back(raid->raidTarget->provinceName() + " " + raid->RaidText->text(), bubble->screenRect());
    }
    ASSERT_EQ(bubbles.size(), static_cast<size_t>(raids + 1)) << when;
    for (size_t at = 0; at < bubbles.size(); ++at) {
      EXPECT_FALSE(bubbles[at].second.Overlaps(board)) << bubbles[at].first << ", " << when;
      for (size_t other = 0; other < at; ++other) {
        EXPECT_FALSE(bubbles[at].second.Overlaps(bubbles[other].second))
            << bubbles[at].first << " and " << bubbles[other].first << ", " << when;
      }
    }
  };
  // The turns of the wheel build on each other: 0, 4, -4 and -1 in total. The text names the
  // latest turn, not the sum.
  for (const float notches : {0.f, 4.f, -8.f, 3.f}) {
    game.Wheel(notches);
    game.Wait(0.5);
    expectApart("zoomed by " + std::to_string(notches));
  }
  Reload();
  game.Wait(0.5);
  expectApart("after a reload");
}

}  // namespace

}  // namespace Kolvane
