#include <algorithm>
#include "ai/api/intatergence_data.h"
#include "ai/ui/spy_popups.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/ring_menus.h"
#include "map/api/tapping.h"
#include "military/api/defend_menu.h"
#include "military/api/military_data.h"
#include "military/api/missiles.h"
#include "military/api/player_targets.h"
#include "military/api/raids.h"
#include "military/api/training.h"
#include "military/ui/attack_menu.h"
#include "platform/base/containers.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/player.h"
#include "playtest/registry.h"
#include "playtest/steady_means.h"

namespace Kolvane {
namespace {

// Training, frying and bombing call the services under the conditions that their menus set.

// Blows never weaken, so the side with the greater product of attack and health wins, and the winner loses about one
// part in `odds` of the army.
constexpr double kOddsForAttack = 4;
constexpr double kOddsForSiege = 12;
constexpr int kHappinessForWar = 55;
constexpr int kSmallestArmy = 100;
constexpr int kPotatoesKeptBack = 200;
constexpr int kLastSecondsToDefend = 15;

int WarChest() { return SparePotatoes() - kPotatoesKeptBack; }

bool IsRaided() { return !GetSystem<IRaidHandler>().currentRaidPositionList().empty(); }

double NumberIn(const Text& text) { return std::stod(text.text()); }

// Ranged troops give the most for their place in the army; one in four is infantry, to take the first wounds.
void Train(Driver&) {
  IManageTraining& training = GetSystem<IManageTraining>();
  const ArmyClass& army = *CapitalProvince().army();
  int budget = IsRaided() ? WarChest() : WarChest() / 4;
  for (int room = training.ForceLimit() - training.CurrentTroopCount(); room >= 10; room -= 10) {
    const TroopType type = army.Infantry() * 3 < army.Ranged() ? TroopType::Infantry : TroopType::Ranged;
    budget -= training.TrainCost(type, 10);
    if (budget < 0) return;
    training.TrainTroops(type, 10);
  }
}

// The menu tells only the raiders' health. A province is given up to a healthier army; the capital is not.
void WeighDefence(const RaidContainer& raid) {
  Defend_Menu& menu = *RingMenus::OfScene().defendMenu;
  GetSystem<ITapSystem>().TapTarget(raid.raidTarget->object());
  if (!menu.IsOpen()) return;
  const bool lastChance = raid.raidTarget->capital() && raid.TimeLeft()->TotalSeconds() < kLastSecondsToDefend;
  lastChance || NumberIn(*menu.TotalHP) > NumberIn(*menu.EnemyHP) ? menu.StartDefending() : menu.DisableMenu();
}

// While the capital is threatened, the army stays there.
void Defend(Driver&) {
  const IRaidHandler& raids = GetSystem<IRaidHandler>();
  const Ref<RaidContainer> atTheGates = raids.GetActiveRaid(CapitalProvince());
  for (const Hex_Coordinate& place : raids.currentRaidPositionList()) {
    const Ref<RaidContainer> raid = raids.GetActiveRaid(place);
    if (CapitalProvince().armySize() == 0) return;
    if (raid && raid->raidTarget->IsPlayers() && (!atTheGates || raid == atTheGates)) WeighDefence(*raid);
  }
}

bool MayAttack(const Hex_Info& province) {
  const bool busy = province.construction() || province.beingSpied() || province.beingAttacked();
  const bool ally = !province.IsUnclaimed() && province.occupation() == DataReference::PlayerAlignment();
  return province.KnownOnMap() && !busy && !ally && FactionOf(province.occupation()).PlayerAllowedToAttack();
}

// Cities first, then the rival's land, then anybody's.
int Appeal(const Ref<Hex_Info>& province) {
  if (province->city()) return 3;
  return province->IsUnclaimed() ? 0 : province->occupation() == DataReference::PlayerRival() ? 2 : 1;
}

// The most appealing first.
ProvinceList Targets() {
  ProvinceList targets;
  for (const Hex_Coordinate& cell : GetSystem<IPlayerTargets>().AvailableTargets()) {
    const Ref<Hex_Info> province = GetSystem<IMapList>().ReturnCoordObject(cell);
    if (province && MayAttack(*province)) targets.push_back(province);
  }
  std::ranges::stable_sort(targets, std::greater(), Appeal);
  return targets;
}

// All that the player knows of a garrison. It lies on the map for a day.
Ref<Dingler_Script> ReportOn(const Hex_Info& province) {
  return province.object().GetComponentInChildren<Dingler_Script>();
}

bool IsInTheMoodForWar() {
  return DataReference::Happiness() >= kHappinessForWar && CapitalProvince().armySize() >= kSmallestArmy &&
         GetSystem<IManageTraining>().CurrentTroopCount() == CapitalProvince().armySize();
}

// Goes round the border by the clock, so as not to look at the same stronghold for ever; a city gets a look every
// third day.
void Scout(Driver&) {
  if (!IsInTheMoodForWar()) return;
  ProvinceList targets = Targets();
  std::erase_if(targets, [](const Ref<Hex_Info>& province) { return static_cast<bool>(ReportOn(*province)); });
  if (targets.empty()) return;
  const int turn = DataReference::Day() * 3 + DataReference::Sec() / 20;
  const auto cities = std::ranges::count_if(targets, [](const Ref<Hex_Info>& province) { return province->city(); });
  const int choices = cities > 0 && turn % 9 == 0 ? static_cast<int>(cities) : Count(targets);
  SendSpy(SpyMission::kMilitary, *targets[(choices == cities ? turn / 9 : turn) % choices]);
}

// A siege lasts for days, so a quarter of the army stays at home.
bool AttackIfStronger(Hex_Info& province, const Dingler_Script& report) {
  const RingMenus& menus = RingMenus::OfScene();
  Attack_Menu& menu = *(province.city() ? menus.siegeMenu : menus.attackMenu).As<Attack_Menu>();
  if (!PressOnRing(province, RingButton::Attack) || !menu.IsOpen()) return false;
  for (TroopType type : kTroopTypes) {
    Slider& slider = *menu.RowOf(type).slider;
    slider.SetValue(slider.maxValue() * (province.city() ? 0.75f : 1));
  }
  const double odds = NumberIn(*menu.totalAttack) * NumberIn(*menu.totalHP) / (1.0 * report.attack * report.hp + 1);
  const bool stronger = odds >= (province.city() ? kOddsForSiege : kOddsForAttack);
  stronger ? menu.affirmativeAction() : menu.DisableMenu();
  return stronger;
}

void Attack(Driver&) {
  if (IsRaided() || !IsInTheMoodForWar()) return;
  for (const Ref<Hex_Info>& province : Targets()) {
    const Ref<Dingler_Script> report = ReportOn(*province);
    if (report && AttackIfStronger(*province, *report)) return;
  }
}

void Fry(Driver&) {
  for (int tries = 0; tries < 3; ++tries) {
    if (GetData<MilitaryData>().fry && DataReference::Happiness() > 70 && WarChest() > 100)
      GetSystem<IDeepFry>().DoFry();
  }
}

// A city of the rival, far enough from the player's land for the blast to spare it.
Ref<Hex_Info> BombTarget() {
  if (DataReference::PlayerRival() == Factions::NoFaction) return {};
  for (const Ref<Hex_Info>& province : LandOf(DataReference::PlayerRival())) {
    const bool nearUs = GetSystem<IPlayerTargets>().IsAvailableTarget(*province);
    if (province->city() && province->KnownOnMap() && !nearUs && !province->HasModifier("Irradiated")) return province;
  }
  return {};
}

void Bomb(Driver&) {
  MilitaryData& military = GetData<MilitaryData>();
  const Ref<Hex_Info> target = military.advancedWeaponry ? BombTarget() : nullptr;
  if (!target) return;
  if (military.Stock(WeaponryTypes::PotomicBomb) > 0) {
    GetSystem<IManageMissiles>().SetMissileTargetMode(false, WeaponryTypes::PotomicBomb);
    GetSystem<IManageMissiles>().FireMissile(*target);
  } else if (military.WeaponryInQueue.empty() && GetData<BuildingData>().FreeDevelopment() >= 10) {
    GetSystem<IManageNuclearWeaponry>().AddToProduction(WeaponryTypes::PotomicBomb);
  }
}

const Register<Move> kTrain({"military-train", 20, Train});
const Register<Move> kDefend({"military-defend", 5, Defend});
const Register<Move> kAttack({"military-attack", 10, Attack});
const Register<Move> kScout({"military-scout", 25, Scout});
const Register<Move> kFry({"military-fry", 60, Fry});
const Register<Move> kBomb({"military-bomb", 60, Bomb});

}  // namespace

}  // namespace Kolvane
