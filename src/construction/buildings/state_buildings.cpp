/*
 * Keeps player-wide bonuses in step with administration centers, manufactories, regimental camps
 * and the CIA building. The totals live in shared data, and the buildings add or subtract their
 * part when applied or removed, and the first three also when transferred. An upgrade therefore
 * has to replace the part of the previous level, which is read before the base call overwrites it.
 * On removal, the part is taken off before the base clears the province.
 */
#include "construction/buildings/state_buildings.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "construction/buildings/ring_buildings.h"
#include "construction/scenery.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "notifications/api/notify.h"
#include "online/api/achievements.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// The development that raises the harvest by one potato, by level.
constexpr std::array<double, kBuildingLevels> kDevelopmentPerPotato = {1, 0.7, 0.4, 0.2};
constexpr int kForeignAdministrationPotatoes = 1000;
constexpr int kProductionCurvePotatoes = 70;
constexpr int kProductionCurveDays = 60;
constexpr int kForceLimitPerLevel = 50;

// 1 when the player gains the building, -1 when the player loses it, and otherwise 0.
int PlayersGain(Factions newFaction, Factions oldFaction) {
  // Multiplying a bonus by this adds it on a capture, subtracts it on a loss and leaves it alone
  // between two other factions.
  return (newFaction == Factions::Russet) - (oldFaction == Factions::Russet);
}

int TapRewardFor(float development, int level) {
  // Development 10 is worth 10 at level 1, 25 at level 3 and 50 at level 4. Level 0, a building
  // not yet finished, is worth nothing and must not reach the table.
  return level == 0 ? 0 : ToInt(development / kDevelopmentPerPotato.at(level - 1));
}

void AddTapReward(int amount) { GetData<WorldData>().tapReward += amount; }

void CountManufactories(int level, int amount) {
  // The slot for a level counts the player's manufactories of that level; level 0 has no slot.
  if (level > 0) GetData<WorldData>().AdministrationTapBonus.at(level - 1) += amount;
}

void CountCampLevels(int levels) { GetData<MilitaryData>().forceLimitAddBonus += kForceLimitPerLevel * levels; }

}  // namespace

// ---- Administration center

int Administration_Building::Bonus(int atLevel) const {
  float development = target->development();
  // Neighbours count only while the player holds them, but the center's own province counts
  // whoever owns it, so TransferBuilding gets the same bonus for a gain or a loss.
  for (const Ref<Hex_Info>& neighbour : RingOf(*target, Factions::Russet)) development += neighbour->development();
  return TapRewardFor(development, atLevel);
}

// Adjusts the reward for a single province, with sign 1 to add its share and -1 to take it away.
void Administration_Building::CountShare(const Hex_Info& province, int sign) const {
  if (IsPlayers()) AddTapReward(sign * TapRewardFor(province.development(), CompletedLevel()));
}

void Administration_Building::ShowReach() const {
  for (const Ref<Hex_Info>& neighbour : RingOf(*target, Factions::Russet)) PlayEffectOn(*neighbour, adminParticles_);
}

void Administration_Building::ApplyBuilding() {
  const int previousLevel = CompletedLevel();
  Building::ApplyBuilding();
  if (!IsPlayers()) {
    // Other factions have no tap reward, so they get potatoes at once, for an upgrade as well as a
    // first level.
    FactionOf(target->occupation()).Potatoes += kForeignAdministrationPotatoes;
    return;
  }
  ShowReach();
  // Adds the difference alone. With development 10 in reach, going from level 1 to 2 adds 14 - 10
  // = 4, and applying a level that the province already has adds 0.
  AddTapReward(Bonus(level) - Bonus(previousLevel));
  if (level == kBuildingLevels) UnlockAchievement("The Administration");
}

void Administration_Building::RemoveBuilding() {
  // The base call sets the development and the building to zero, after which the bonus could no
  // longer be worked out.
  if (IsPlayers()) AddTapReward(-Bonus(CompletedLevel()));
  Building::RemoveBuilding();
}

void Administration_Building::TransferBuilding(Factions newFaction, Factions oldFaction) {
  Building::TransferBuilding(newFaction, oldFaction);
  if (newFaction == Factions::Russet) ShowReach();
  AddTapReward(PlayersGain(newFaction, oldFaction) * Bonus(CompletedLevel()));
}

void Administration_Building::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.AdministrationCenters += buildCountValue;
}

// ---- Manufactory

void Manufactory::StartConstruction() {
  Building::StartConstruction();
  // The base call may have set EventFired through its deforestation roll, so one start of
  // construction brings at most one of the two events.
  if (!EventFired) RollProductionCurve();
}

void Manufactory::RollProductionCurve() {
  if (Random::Range(0, 9) > 1) return;
  // Set before the owner is checked, so a successful roll is used up even when nobody is paid.
  EventFired = true;
  // Work restored from a save starts within the first moments of a session and must not pay again.
  if (!IsPlayers() || GetSystem<IDayPassSystem>().SecondsSinceStart() <= 1) return;
  // The reward grows with the day: 70 on day 0, and (120 / 60 + 1) * 70 = 210 on day 120.
  const int reward = (DataReference::Day() / kProductionCurveDays + 1) * kProductionCurvePotatoes;
  Notify(Format("A rapid shift in the industrialization of the nation has resulted in an increase in potato supply! "
                "<color=green>+{0} Potatoes</color>",
                reward),
         "Potato Production Curve", NotificationImages::Development);
  DataReference::AddPlayerPotatoes(reward);
}

void Manufactory::ApplyBuilding() {
  const int previousLevel = CompletedLevel();
  Building::ApplyBuilding();
  if (!IsPlayers()) return;
  // An upgrade from 2 to 3 moves the manufactory from one slot to the next. A first level has no
  // slot to leave.
  CountManufactories(previousLevel, -1);
  CountManufactories(level, 1);
}

void Manufactory::RemoveBuilding() {
  if (IsPlayers()) CountManufactories(CompletedLevel(), -1);
  Building::RemoveBuilding();
}

void Manufactory::TransferBuilding(Factions newFaction, Factions oldFaction) {
  Building::TransferBuilding(newFaction, oldFaction);
  CountManufactories(CompletedLevel(), PlayersGain(newFaction, oldFaction));
}

void Manufactory::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.Manufactories += buildCountValue;
}

// ---- Regimental camp

void Regimental_Camp::ApplyBuilding() {
  const int previousLevel = CompletedLevel();
  Building::ApplyBuilding();
  // Going from level 2 to 3 raises the force limit by 50, as the first two levels are already
  // counted.
  if (IsPlayers()) CountCampLevels(level - previousLevel);
}

void Regimental_Camp::RemoveBuilding() {
  if (IsPlayers()) CountCampLevels(-CompletedLevel());
  Building::RemoveBuilding();
}

void Regimental_Camp::TransferBuilding(Factions newFaction, Factions oldFaction) {
  Building::TransferBuilding(newFaction, oldFaction);
  // Capturing a level 3 camp gives the player 150, and losing it takes 150 away. A camp still at
  // its first construction changes nothing.
  CountCampLevels(PlayersGain(newFaction, oldFaction) * CompletedLevel());
}

void Regimental_Camp::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.RegimentCamps += buildCountValue;
}

// ---- Central Intatergence Agency

void CIA_Building::ApplyBuilding() {
  Building::ApplyBuilding();
  auto& spies = GetData<IntatergenceData>();
  // The maximum rises before the count, so that one more still fits when all the places are taken.
  ++spies.spyTatoMax;
  spies.SetSpyTatoCount(spies.SpyTatoCount() + 1);
  GetData<BuildingData>().ciaAlreadyBuilt = true;
}

void CIA_Building::RemoveBuilding() {
  // Cleared again on removal, which undoes the mark that ApplyBuilding left.
  GetData<BuildingData>().ciaAlreadyBuilt = false;
  GetData<IntatergenceData>().RemoveSpyTato();
  Building::RemoveBuilding();
}

void CIA_Building::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.CIABuidings += buildCountValue;
}

}  // namespace Kolvane
