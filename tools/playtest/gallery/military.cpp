/*
 * Registers the gallery's military entries, which share one armed campaign as their setup. Entry
 * joins that setup to a step function and a list of controls to tap afterwards. The step functions
 * build on one another: an attack is opened and then fought, and a siege is opened, laid, reopened
 * through its ring and then reinforced. They change the game's data and provinces directly, then
 * drive the screens by taps, so the data has to be right before the tap that shows it.
 */
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/mode_information.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "military/api/sieges.h"
#include "military/champions/champion_spawner.h"
#include "military/relics/relic_manager.h"
#include "military/tactics/tactic_script.h"
#include "platform/scene/scenes.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/war_driving.h"
#include "special_events/api/blight.h"

namespace Kolvane {
namespace {

void Armed(Driver& game) {
  // The campaign has to exist first, because the lines below change its capital and its data.
  StartCampaign(game);
  CapitalProvince().ChangeArmy(TroopCounts{120, 45, 80}, false);
  MilitaryData& military = GetData<MilitaryData>();
  military.showDie = military.fry = military.advancedWeaponry = military.antimatterMissiles = true;
  military.fryLevel = 13;
  military.WeaponryCount = {2, 1, 0};
  GetData<WorldData>().blightFired = true;
  GetData<BuildingData>().devCap = 30;
}

void OpenRing(Driver& game, Hex_Info& province, const char* action) {
  // Popups already on the screen are answered first, so that the tap on the cell reaches the map
  // and the ring's action can be found.
  AnswerPopups(game);
  TapCell(game, province);
  game.Tap(action);
}

void OpenAttack(Driver& game) {
  // The province is prepared while the arguments are evaluated, so it already belongs to the enemy
  // when OpenRing answers popups and taps it.
  OpenRing(game, EnemyNextDoor(Factions::Purple, {40, 10, 5}), "Attack");
  SendAll(game, TroopType::Infantry);
  SendAll(game, TroopType::Artillery);
}

void Fight(Driver& game) {
  OpenAttack(game);
  game.Tap("Attack!");
  AnswerPopups(game);
  // Returns after a fixed time, whether or not the battle is over. The victory entry goes on
  // waiting from here.
  game.Wait(3.9);
}

void OpenSiege(Driver& game) {
  OpenRing(game, EnemyCityNextDoor(Factions::Red, {200, 100, 30}), "Siege");
  SendAll(game, TroopType::Infantry);
  SendAll(game, TroopType::Artillery);
}

void Besiege(Driver& game) {
  OpenSiege(game);
  game.Tap("Lay Siege!");
  AnswerPopups(game);
  game.Wait(3);
}

// The last wave, which the king fights himself.
void StormBlightedKeep(Driver& game) {
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  Hex_Info& keep = EnemyCityNextDoor(Factions::Blighted, {200, 20, 5});
  // The siege has to be created before GetActiveSiege looks it up by the same keep, since the
  // result is dereferenced at once.
  GetSystem<ISiegeHandler>().CreateNewSiege(keep, ArmyClass(Factions::Russet, {2000, 0, 0}));
  AnswerPopups(game);
  // The loop below stops when currentLevel is the last index. With 3 levels and a start at 0 it
  // advances twice, to 2, because 2 + 1 is no longer below 3.
  Siege_Script& siege = *GetSystem<ISiegeHandler>().GetActiveSiege(keep);
  while (siege.TimeLeft()->currentLevel + 1 < siege.TimeLeft()->siegeLevels) siege.IterateToNextPhase();
  // Comes after the loop, so that it acts on the last phase and not on one that is about to be
  // skipped.
  siege.SetTimeToFive();
  game.Wait(8);
}

// The ring open on the city that the player besieges, over its board.
void OpenRingOnTheSiege(Driver& game) {
  Besiege(game);
  AnswerPopups(game);
  // The first neighbour of the capital is taken to be the besieged city, so this relies on
  // EnemyCityNextDoor having picked that same one in OpenSiege.
  TapCell(game, *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(0));
}

void OpenReinforce(Driver& game) {
  OpenRingOnTheSiege(game);
  game.Tap("Reinforce");
}

void Raid(Driver& game) {
  // The last argument, 2, picks the neighbour that is raided. The defend entries tap index 2 of
  // the capital's surrounding land to reach it, so the numbers have to change together.
  RaidFrom(EnemyNextDoor(Factions::Green, {60, 30, 10}), EnemyNextDoor(Factions::Russet, {}, 2));
  AnswerPopups(game);
}

// Raids from the city that the player besieges on each of our provinces around it, the capital among them.
void RaidAroundTheSiege(Driver& game) {
  Besiege(game);
  // The same index 0 as in OpenRingOnTheSiege, for the same city.
  Hex_Info& city = *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(0);
  for (const Ref<Hex_Info>& province : Extension_Methods::FindSurroundingLand(city)) {
    // The ring around the city also holds land that is not the player's, which is skipped.
    if (province->IsPlayers()) RaidFrom(city, *province);
  }
  AnswerPopups(game);
}

// Raids on a farm and a research tower, each with its harvest ready to be collected.
void RaidTheHarvest(Driver& game) {
  // The provinces are looked up once and kept as pointers, so the three loops below work on the
  // same two plots. The indexes 2 and 3 keep them apart.
  const std::pair<Hex_Info*, BuildingFamily> plots[] = {
      {&EnemyNextDoor(Factions::Russet, {}, 2), BuildingFamily::Farm},
      {&EnemyNextDoor(Factions::Russet, {}, 3), BuildingFamily::StabilityResearchTower}};
  for (const auto& [province, family] : plots) {
    province->SetBiome(Biomes::Grasslands);
    GiveBuilding(*province, BuildingType(family, 1));
  }
  // Gives the new buildings time to be in place before the next loop fetches them.
  game.Wait(1);
  for (const auto& [province, family] : plots) {
    // The building is used without a check, so both families have to yield a
    // ResourceCollectionBuilding. With a total of 1 second, the wait of 3 that follows is long
    // enough for the harvest to be ready before the raids begin.
    province->TryGetBuilding().As<ResourceCollectionBuilding>()->resourceData->SetTotalSeconds(1);
  }
  game.Wait(3);
  Hex_Info& raiders = EnemyNextDoor(Factions::Green, {60, 30, 10});
  for (const auto& [province, family] : plots) RaidFrom(raiders, *province);
  AnswerPopups(game);
}

void OpenWeapons(Driver& game) {
  // The order matters, as a control can be tapped only once the one before it has brought it up.
  // The weapon-choice entry carries on from where this ends.
  for (const char* control : {"Military", "Weapons", "Order Potomic Bomb", "Order Blight Bioweapon"}) game.Tap(control);
}

void Aim(Driver& game) {
  // The target is prepared and popups are answered before the menus open. Its cell is tapped last,
  // once "Pick a Target" has asked for one.
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 20, 5});
  AnswerPopups(game);
  for (const char* control : {"Military", "Weapons", "Launch a Strike", "Pick a Target"}) game.Tap(control);
  TapCell(game, target);
}

void ShowChampionAndRelic(Driver& game) {
  Hex_Info& province = EnemyNextDoor(Factions::Yellow, {});
  AnswerPopups(game);
  const Champion_Class finn(100, 100, 5, 2, 2, Factions::Yellow, province.c(), province.n());
  Instantiate(ChampionSpawner::ChampionTemplate(finn), province.object(), {0, 0, -1});
  // Uses another neighbour than the champion's, so that the two do not cover each other.
  Scenes::FindComponent<Relic_Manager>()->uncoverRelic(EnemyNextDoor(Factions::Russet, {}, 2).object());
}

void ShowTactics(Driver& game) {
  // The screen is switched on directly, without going through a menu, and must be active before
  // the tap on one of its tactics.
  Tactic_Script::Instance()->screen->SetActive(true);
  game.Tap("Root Ambush");
}

// An entry that taps some controls after `first`.
GalleryEntry Entry(std::string name, void (*first)(Driver&), std::vector<std::string> controls = {}) {
  // The lambda copies `first` and `controls`, because it runs long after Entry has returned.
  // `first` may be null, as for "train", and then the taps start straight from the armed campaign.
  // Entry("seize", OpenAttack, {"Seize"}) gives "military-seize", which runs Armed, OpenAttack and
  // one tap.
  return {"military-" + name, Armed, [first, controls](Driver& game) {
            if (first) first(game);
            for (const std::string& control : controls) game.Tap(control);
          }};
}

const Register<GalleryEntry> kAttack(Entry("attack", OpenAttack));
const Register<GalleryEntry> kSeize(Entry("seize", OpenAttack, {"Seize"}));
const Register<GalleryEntry> kSeizing(Entry("seizing", OpenAttack, {"Seize", "Seize!"}));
const Register<GalleryEntry> kBattle(Entry("battle", Fight));
const Register<GalleryEntry> kVictory(Entry("victory", [](Driver& game) {
  // Without the head start that the mode gives the enemy.
  GetData<FactionOverarchingData>().addAllAttack(Factions::Purple, -CampaignOptions().enemyAPModifier);
  // Adding the negated modifier cancels it: 20 and -20 leave 0. Both changes have to precede
  // Fight, which starts the battle.
  GetData<FactionOverarchingData>().addAllHealth(Factions::Purple, -CampaignOptions().enemyHPModifier);
  Fight(game);
  // Waits for the text on the screen, with 120 as the limit, since the length of a battle is not
  // fixed.
  game.WaitUntil(
      "the battle's end", [&game] { return game.Shows("Battle won."); }, 120);
}));
const Register<GalleryEntry> kSiegeMenu(Entry("siege-menu", OpenSiege));
const Register<GalleryEntry> kSiege(Entry("siege", Besiege));
const Register<GalleryEntry> kBlightedKing(Entry("blighted-king", StormBlightedKeep));
const Register<GalleryEntry> kSiegeRing(Entry("siege-ring", OpenRingOnTheSiege));
const Register<GalleryEntry> kReinforce(Entry("reinforce", OpenReinforce));
const Register<GalleryEntry> kBarrage(Entry("barrage", OpenReinforce, {"Barrage"}));
const Register<GalleryEntry> kRaid(Entry("raid", Raid));
const Register<GalleryEntry> kRaidDuringSiege(Entry("raid-during-siege", RaidAroundTheSiege));
const Register<GalleryEntry> kRaidOnHarvest(Entry("raid-on-harvest", RaidTheHarvest));
const Register<GalleryEntry> kDefend(Entry("defend", [](Driver& game) {
  Raid(game);
  TapCell(game, *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(2));
}));
// The second raid strikes the same province 20 seconds after the first, so two are under way when
// it is tapped.
const Register<GalleryEntry> kDefendFirst(Entry("defend-first-of-two", [](Driver& game) {
  Raid(game);
  game.Wait(20);
  Raid(game);
  TapCell(game, *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(2));
}));
const Register<GalleryEntry> kTrain(Entry("train", nullptr, {"Military", "Next", "x1"}));
const Register<GalleryEntry> kFry(Entry("fry", nullptr, {"Military", "Deep Fry"}));
// Undoes what Armed has just set. Entry runs this before the taps, so the menu opens with it
// already off.
const Register<GalleryEntry> kLocked(Entry("locked", [](Driver&) { GetData<MilitaryData>().fry = false; },
                                           {"Military", "Deep Fry"}));
const Register<GalleryEntry> kWeapons(Entry("weapons", OpenWeapons));
const Register<GalleryEntry> kChoice(Entry("weapon-choice", OpenWeapons, {"Launch a Strike"}));
const Register<GalleryEntry> kAim(Entry("aim", Aim));
const Register<GalleryEntry> kStrike(Entry("strike", Aim, {"Fire!"}));
const Register<GalleryEntry> kChampion(Entry("champion", ShowChampionAndRelic));
const Register<GalleryEntry> kTactics(Entry("tactics", ShowTactics));

}  // namespace

}  // namespace Kolvane
