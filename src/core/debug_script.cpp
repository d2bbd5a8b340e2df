// The debug panel's commands. They change the campaign directly, and no rule calls them.
#include "core/debug_script.h"

#include "capital/api/assassination.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "core/api/extension_methods.h"
#include "core/api/game_state.h"
#include "core/api/offhand_routine_script.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/touch_camera.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "research/api/research.h"
#include "special_events/api/blight.h"

namespace Kolvane {

void Debug_Script::onDebug(bool on) { debugPanel->SetActive(on); }

// Switching off gives scale 1, whatever the scale was before the stop.
void getPausedM8(bool on) { changeTimeSclae(on ? 0 : 1); }

// A negative scale counts as 0, so -2 stops time just as 0 does.
void changeTimeSclae(float scale) { Time::SetBaseSpeed(std::max(scale, 0.0f)); }

namespace {

constexpr double DebugDouble = 10;
constexpr int kBlightedCityVariant = 10;

// Both modifiers work on AllAP with 0.1 each, under different names and images, so one press adds
// two entries.
void AddAttackModifierToRussets() {
  auto& modifiers = GetSystem<IManageFactionModifiers>();
  modifiers.AddModifier(Factions::Russet, {"Russet Boon", ModifierImages::AP, {FactionModifierEffects::AllAP}, {0.1}});
  modifiers.AddModifier(Factions::Russet,
                        {"Russet Temp Dab", ModifierImages::ArtilleryUp, {FactionModifierEffects::AllAP}, {0.1}, 2});
  Log::Info("Russet boon effect added.");
}

void getAttackedM8() { FactionOf(Factions::Red).attackRussetBonusProbability = 100; }

void getAssassinatedM8() { GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(Random::Range(3, 12)); }

void getTransitionedM8() {
  TouchCamera::Main().speed = 3;
  TouchCamera::Main().GlideTo(CapitalProvince().object());
}

void getMillionaredM8() { DataReference::AddPlayerPotatoes(10000); }

void getUpgradedCapitalM8() { ++GetData<BuildingData>().capitalLevel; }

// Five points go to each tree, so the total grows with the number of `ResearchTree` values.
void getResearchPointsM8() {
  auto& research = GetSystem<IResearchMaster>();
  for (ResearchTree tree : EnumValues<ResearchTree>()) research.AddPoints(tree, 5);
}

void getMoreAlignmentM8() { GetSystem<IManagePlayerAlignment>().AddAlignment(5); }

void getLessAlignmentM8() { GetSystem<IManagePlayerAlignment>().AddAlignment(-5); }

void getSaltyM8() { FactionOf(Factions::Yellow).SetSaltiness(100); }

// Yellow is the faction pushed here. Unlike `getSaltyM8`, which asks for 100, it asks for
// saltiness 110 and also puts the revolt progress at 99.
void getRedRebellionM8() {
  FactionOf(Factions::Yellow).RevoltProgress = 99;
  FactionOf(Factions::Yellow).SetSaltiness(110);
}

void getDevelopmentCapM8() { GetData<BuildingData>().devCap += 100; }

void getBacktoMainMenuM8() { Scenes::Load(kMainMenuScene); }

// A province's known flag and the fog objects are separate, so both have to change.
void getUnFoggedM8() {
  for (const Ref<Hex_Info>& province : AllLand()) province->SetKnownOnMap(true);
  for (const Ref<GameObject>& fog : GetSystem<IMapList>().FogObjects()) SetActive(fog, false);
}

// Takes the loss as a positive amount: 10 becomes -10.
void getMinusHappyM8(double amount) { DataReference::AddHappiness(-ToInt(amount)); }

// Three groups of 150 make the 450 on the button.
void getAnArmyM8() { CapitalProvince().ChangeArmy({150, 150, 150}, true); }

// Runs over several frames: after the wait it creates the Blight, then gives it the first province
// with a city. Without any city it ends there, with no land handed over.
Routine RaiseBlight() {
  co_await Seconds(2);
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  const auto found = std::ranges::find_if(AllLand(), [](const Ref<Hex_Info>& province) { return province->city(); });
  if (found == AllLand().end()) co_return;
  Hex_Info& city = **found;
  city.SetLoyalty(Factions::Blighted);
  city.PlaceCity(kBlightedCityVariant);
  city.FactionChange(Factions::Blighted);
  const ProvinceList neighbours = Extension_Methods::FindSurroundingLand(city);
  // A city with no surrounding land leaves nothing for White to take.
  if (!neighbours.empty()) neighbours.front()->FactionChange(Factions::White);
}

// The clock is put at 1, so its next tick reaches 0 and turns the day, while `RaiseBlight` waits 2
// seconds and so normally comes after that. The routine is started on `OffhandRoutineScript`
// because a free function has no component of its own to run it.
void getBlightedFactionM8() {
  CapitalProvince().SetDevelopment(100);
  DataReference::SetSec(1);
  OffhandRoutineScript::Instance->StartRoutine(RaiseBlight());
}

// The Russets leave the map, and nobody minds them any more.
void getSimulationModeM8() {
  // Subtracting a huge amount keeps later ordinary bonuses from lifting the value above zero: a
  // gain of 5 becomes -9995.
  FactionTable().ForEachActiveFaction([](Factions, FactionData& faction) {
    faction.RevoltProgressGain -= 10000;
    faction.SaltGain -= 10000;
    faction.attackRussetBonusProbability -= 10000;
  });
  CapitalProvince().SetCapital(false);
  for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) province->FactionChange(Factions::NoFaction);
  DataReference::SetPlayerPotatoCount(500000);
}

// Each row holds the command's id, the button's label, the function and, where the function takes
// one, its argument as a double. The lambdas turn that double into the bool or float needed, so 1
// means stopped for `getPausedM8` and normal speed for `changeTimeSclae`.
const DebugCommand kCommands[] = {
    {"AddAttackModifierToRussets", "Attack boons", AddAttackModifierToRussets},
    {"getAttackedM8", "Provoke Red", getAttackedM8},
    {"getAssassinatedM8", "Assassin", getAssassinatedM8},
    {"getTransitionedM8", "Pan to capital", getTransitionedM8},
    {"getMillionaredM8", "Potatoes +10000", getMillionaredM8},
    {"getUpgradedCapitalM8", "Capital level +1", getUpgradedCapitalM8},
    {"getResearchPointsM8", "Research +5", getResearchPointsM8},
    {"getMoreAlignmentM8", "Alignment +5", getMoreAlignmentM8},
    {"getLessAlignmentM8", "Alignment -5", getLessAlignmentM8},
    {"getSaltyM8", "Yellow is salty", getSaltyM8},
    {"getRedRebellionM8", "Yellow rebels", getRedRebellionM8},
    {"getDevelopmentCapM8", "Dev. cap +100", getDevelopmentCapM8},
    {"getBacktoMainMenuM8", "Main menu", getBacktoMainMenuM8},
    {"getUnFoggedM8", "Reveal map", getUnFoggedM8},
    {"getMinusHappyM8", "Happiness -10", getMinusHappyM8, DebugDouble},
    {"getAnArmyM8", "Army +450", getAnArmyM8},
    {"getBlightedFactionM8", "Blighted rise", getBlightedFactionM8},
    {"getSimulationModeM8", "Watch only", getSimulationModeM8},
    {"getPausedM8", "Stop time", [](double on) { getPausedM8(on != 0); }, 1},
    {"changeTimeSclae", "Normal speed", [](double scale) { changeTimeSclae(static_cast<float>(scale)); }, 1},
};

}  // namespace
}  // namespace Kolvane
