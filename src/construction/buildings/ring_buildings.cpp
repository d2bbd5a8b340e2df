/*
 * Spreads the modifiers of fortresses, courthouses and hospitals over a province and its owner's
 * neighbouring land. RingBuilding decides when modifiers are placed and removed, and the
 * subclasses say what they are for the completed level. As that level is read from the province,
 * effects go on after the base has applied a building and come off before the base removes it.
 * Removal works by name, so a modifier keeps its name at every level.
 */
#include "construction/buildings/ring_buildings.h"

#include "construction/api/building_types.h"
#include "construction/scenery.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"

namespace Kolvane {
namespace {

using ByLevel = std::array<double, kBuildingLevels>;

constexpr ByLevel kFortified = {0.15, 0.2, 0.3, 0.45};
constexpr ByLevel kGuarded = {0.08, 0.11, 0.15, 0.2};
// A captured fortress is weaker at the top: 0.35 at level 4 instead of 0.45.
constexpr ByLevel kCapturedFortified = {0.15, 0.2, 0.3, 0.35};
constexpr ByLevel kCapturedGuarded = {0.08, 0.1, 0.15, 0.2};
constexpr double kLawfulPerLevel = -0.2;

}  // namespace

std::vector<Ref<Hex_Info>> RingOf(const Hex_Info& province, Factions owner) {
  std::vector<Ref<Hex_Info>> ring = Extension_Methods::FindSurroundingLand(province);
  std::erase_if(ring, [owner](const Ref<Hex_Info>& land) { return land->occupation() != owner; });
  return ring;
}

void RingBuilding::ApplyBuilding() {
  Building::ApplyBuilding();
  // Needs the base call first, as the modifiers are looked up at CompletedLevel() - 1 and the
  // province holds the new level only after it.
  PlaceEffects(target->occupation(), BuiltModifiers());
}

void RingBuilding::RemoveBuilding() {
  // Once the base has cleared the building, the completed level is 0 and the neighbours would keep
  // their modifiers.
  RemoveEffects(target->occupation());
  Building::RemoveBuilding();
}

void RingBuilding::TransferBuilding(Factions newFaction, Factions oldFaction) {
  Building::TransferBuilding(newFaction, oldFaction);
  // The old modifiers must go before the new ones are placed. In the other order, removal by name
  // would take the fresh one off the province itself. The owner is passed along because the old
  // owner's ring differs from the new one's.
  RemoveEffects(oldFaction);
  PlaceEffects(newFaction, CapturedModifiers());
}

void RingBuilding::AddProvinceToSurroundings(Hex_Info& province) {
  // Before the first level is finished there is nothing to share with a province that joins.
  if (CompletedLevel() > 0) Reach(province, BuiltModifiers().ring);
}

void RingBuilding::RemoveProvinceFromSurroundings(Hex_Info& province) {
  if (CompletedLevel() > 0) province.RemoveModifier(BuiltModifiers().ring.name, /*all=*/false);
}

void RingBuilding::PlaceEffects(Factions owner, const Modifiers& modifiers) {
  // From level 2 up, the lower level's modifiers are still in place and would add to the new ones.
  if (CompletedLevel() > 1) RemoveEffects(owner);
  target->AddModifier(modifiers.own);
  for (const Ref<Hex_Info>& neighbour : RingOf(*target, owner)) Reach(*neighbour, modifiers.ring);
}

void RingBuilding::RemoveEffects(Factions owner) {
  target->RemoveModifier(BuiltModifiers().own.name, /*all=*/true);
  for (const Ref<Hex_Info>& neighbour : RingOf(*target, owner)) RemoveProvinceFromSurroundings(*neighbour);
}

void RingBuilding::Reach(Hex_Info& neighbour, const Modifier_Class& modifier) const {
  PlayEffectOn(neighbour, particles_);
  neighbour.AddModifier(modifier);
}

void Fortress::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.Forts += buildCountValue;
}

RingBuilding::Modifiers Fortress::BuiltModifiers() const {
  return Defences(kFortified.at(CompletedLevel() - 1), kGuarded.at(CompletedLevel() - 1));
}

RingBuilding::Modifiers Fortress::CapturedModifiers() const {
  return Defences(kCapturedFortified.at(CompletedLevel() - 1), kCapturedGuarded.at(CompletedLevel() - 1));
}

RingBuilding::Modifiers Fortress::Defences(double fortified, double guarded) {
  // Both raise DefendHP, but separate names let a fortress drop its own bonus without taking the
  // one that a neighbouring fortress gives it.
  return {Modifier_Class("Fortified", ModifierImages::HP, {HexModifierEffects::DefendHP}, {fortified}),
          Modifier_Class("Guarded", ModifierImages::HP, {HexModifierEffects::DefendHP}, {guarded})};
}

void Courthouse::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.CourtHouses += buildCountValue;
}

RingBuilding::Modifiers Courthouse::BuiltModifiers() const {
  // Grows with the level: -0.2 * 3 = -0.6 at level 3, for the province and its ring alike.
  const Modifier_Class lawful(COURTHOUSE_MODIFIER_NAME, ModifierImages::Chains,
                              {HexModifierEffects::RebellionSizeFromDevPercent}, {kLawfulPerLevel * CompletedLevel()});
  return {lawful, lawful};
}

void Hospital::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.Hospitals += buildCountValue;
}

RingBuilding::Modifiers Hospital::BuiltModifiers() const {
  // A level 4 hospital gives -2 * 4 = -8.
  const Modifier_Class healthy(HOSPITAL_MODIFIER_NAME, ModifierImages::Syringe, {HexModifierEffects::BlightGain},
                               {BLIGHT_REMOVAL_MULTIPLIER * CompletedLevel()});
  return {healthy, healthy};
}

}  // namespace Kolvane
