#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/api/error_loggable.h"
#include "map/api/biomes.h"
#include "map/api/graphics.h"
#include "map/api/hex_coordinate.h"
#include "map/api/hex_modifier_effects.h"
#include "map/api/hex_save.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Building;
class FactionDataDictionary;
class FlagAnimationComponent;
class IDingler;
class IWanderer;
class SpriteRenderer;

// One land province: the component on its tile, through which every rule reads and changes it. See docs/map.md.
class Hex_Info : public Component, public ICoordinate, public IGraphicCoverer, public IErrorLoggable {
 public:
  // ---- The record. These setters only store: an owner changes through FactionChange.

  Shared<Hex_Save> HexProperties = MakeShared<Hex_Save>();

  int c() const { return HexProperties->c; }
  int n() const { return HexProperties->n; }
  int returnC() const override { return c(); }
  int returnN() const override { return n(); }
  void setColumn(int col) { HexProperties->c = col; }
  void setNumber(int num) { HexProperties->n = num; }

  Factions occupation() const { return HexProperties->occupation; }
  void SetOccupation(Factions value) { HexProperties->occupation = value; }
  Factions loyalty() const { return HexProperties->loyalty; }
  void SetLoyalty(Factions value) { HexProperties->loyalty = value; }
  int building() const { return HexProperties->building; }
  void SetBuilding(int value) { HexProperties->building = value; }
  float development() const { return HexProperties->development; }
  void SetDevelopment(float value) { HexProperties->development = value; }
  bool city() const { return HexProperties->city; }
  void SetCity(bool value) { HexProperties->city = value; }
  bool capital() const { return HexProperties->capital; }
  void SetCapital(bool value) { HexProperties->capital = value; }
  bool chopped() const { return HexProperties->chopped; }
  void SetChopped(bool value) { HexProperties->chopped = value; }
  bool river() const { return HexProperties->river; }
  void SetRiver(bool value) { HexProperties->river = value; }
  bool arid() const { return HexProperties->arid; }
  void SetArid(bool value) { HexProperties->arid = value; }
  bool arctic() const { return HexProperties->arctic; }
  void SetArctic(bool value) { HexProperties->arctic = value; }
  bool mountainous() const { return HexProperties->mountainous; }
  void SetMountainous(bool value) { HexProperties->mountainous = value; }
  bool monument() const { return HexProperties->monument; }
  void SetMonument(bool value) { HexProperties->monument = value; }
  bool champion() const { return HexProperties->champion; }
  void SetChampion(bool value) { HexProperties->champion = value; }
  bool construction() const { return HexProperties->construction; }
  void SetConstruction(bool value) { HexProperties->construction = value; }
  bool beingSpied() const { return HexProperties->beingSpied; }
  void SetBeingSpied(bool value) { HexProperties->beingSpied = value; }
  bool beingAttacked() const { return HexProperties->beingAttacked; }
  void SetBeingAttacked(bool value) { HexProperties->beingAttacked = value; }
  bool exploitingDevelopment() const { return HexProperties->exploitingDevelopment; }
  void SetExploitingDevelopment(bool value) { HexProperties->exploitingDevelopment = value; }
  bool removingBlight() const { return HexProperties->removingBlight; }
  void SetRemovingBlight(bool value) { HexProperties->removingBlight = value; }
  double blightProgress() const { return HexProperties->blightProgress; }
  void SetBlightProgress(double value) { HexProperties->blightProgress = value; }
  double blightAdditionalModifier() const { return HexProperties->blightAdditionalModifier; }
  void SetBlightAdditionalModifier(double value) { HexProperties->blightAdditionalModifier = value; }
  void setDevelopment(float value) { SetDevelopment(value); }
  int biome() const { return HexProperties->biome; }
  Biomes Biome() const { return static_cast<Biomes>(biome()); }
  void SetBiome(Biomes value) { HexProperties->biome = ToInt(value); }
  const std::string& provinceName() const { return HexProperties->nameText; }
  // Also renames the tile's object.
  void SetProvinceName(std::string name);

  bool IsPlayers() const { return occupation() == Factions::Russet; }
  bool IsUnclaimed() const { return occupation() == Factions::NoFaction; }
  bool IsBlighted() const { return blightProgress() >= 100; }
  std::string ClassLogableInfo() const override;

  // ---- Owner and discovery

  // Hands over the province with its building and garrison, and redraws its borders and flag.
  void FactionChange(Factions faction);
  // Stores the owner (0, keeping the owners' lists current), the people (1) or the building (3).
  void changeValue(int value, int changedVariable);
  FactionDataDictionary& FactionDataReference() const;

  bool knownOnMap() const { return HexProperties->knownOnMap; }
  bool KnownOnMap() const { return knownOnMap(); }
  // True discovers it: its fog fades, and the player meets its owner and finds its landmark.
  void SetKnownOnMap(bool known);
  // Discovers it and its neighbours, and clears the sea around it.
  void DiscoverMapRadius();

  // ---- The garrison

  const Shared<ArmyClass>& army() const { return HexProperties->army; }
  void SetArmy(Shared<ArmyClass> value) { HexProperties->army = std::move(value); }
  int armySize() const { return army()->TotalTroopCount(); }
  // Adds the counts, or replaces the garrison's with them.
  void ChangeArmy(const TroopCounts& troops, bool add);
  void ChangeArmy(const ArmyClass& troops, bool add) { ChangeArmy(troops.Counts(), add); }
  void setMilitaryGen(int gen) { army()->Gen = gen; }

  // ---- Modifiers. They never expire: each stays until it is removed by name.

  std::vector<Shared<Modifier_Class>>& modifierList() const { return HexProperties->modifierList; }
  // Keeps this very object, even beside another of its name.
  void AddModifier(Shared<Modifier_Class> mod);
  void AddModifier(const Modifier_Class& mod) { AddModifier(MakeShared<Modifier_Class>(mod)); }
  void RemoveModifier(std::string_view name, bool all);
  bool HasModifier(std::string_view name) const;
  // Every amount of the effect, in the order of the modifiers.
  std::vector<double> AmountsOf(HexModifierEffects effect) const;
  bool HasEffect(HexModifierEffects effect) const { return !AmountsOf(effect).empty(); }
  double SumOfEffect(HexModifierEffects effect) const;
  // Each amount is cut to a whole number before it is added.
  int WholeSumOfEffect(HexModifierEffects effect) const;
  bool ModifierCanBuild() const { return !HasEffect(HexModifierEffects::NoBuild); }

  // ---- The building

  // Empty when none stands here.
  Ref<Building> TryGetBuilding() const;
  // Moves the building's effects, and this province in its neighbours' reach, from the present owner to `faction`.
  void AttemptBuildingChange(Factions faction);
  void TryRemoveBuilding();
  void BuildAHospitalBuildingNoBuilder();

  // ---- Pictures. Showing enables every renderer below the tile, so deactivate what must stay hidden.

  bool IsShown() const override;
  void ShowGraphics() override;
  void HideGraphics() override;
  void CoverGraphics() override;
  const std::vector<Ref<IGraphics>>& GetGraphics() const override { return ExtraGraphics; }
  void AddGraphics(IGraphics& graphic) override;
  void SetGraphicRenderers(bool enabled);
  void EnableRenderUnderFog(bool enable);

  void RefreshBorders();
  void TintBorders(Factions faction);
  void AttemptChangeBorders(Factions faction);
  void AttemptChangeFlag(Factions faction);
  // Shows the city of the province's people. Variant 1 is the White citadel.
  void PlaceCity(int variant = 0);

  // Replace the terrain's decoration; an empty template leaves none.
  void SetBackImagery(const Template& imagery);
  void SetCoverImagery(const Template& imagery);
  void HideImagery();
  void DestroyImagery();
  // Stores the biome and shows its ground, without touching the decoration.
  void ChangeGround(Biomes biome);

  void TurnOnTacticView();
  void TurnOffTacticView();
  void TurnOnTerrainView();
  void TurnOffTerrainView();
  void GoToCorrectViewUponDiscovery();

  // ---- The tile's parts, and what stands on it

  Ref<SpriteRenderer> topRenderer;     // the child "Top": a city or the capital, and the parent of the decoration
  Ref<SpriteRenderer> bottomRenderer;  // the child "Bottom": the ground
  Ref<SpriteRenderer> flatRenderer;    // on the tile itself: the tactical view
  Ref<GameObject> buildSlot;           // "Top/Build Slot": inactive, with a SpriteRenderer
  Ref<FlagAnimationComponent> flagObject;
  Ref<GameObject> landBackImagery;  // may be absent
  Ref<GameObject> landCoverImagery;
  std::array<Ref<GameObject>, 6> factionEdges;  // clockwise from the top
  Ref<IWanderer> wanderer;
  std::vector<Ref<IDingler>> dinglerObjectList;
  std::vector<Ref<IGraphics>> ExtraGraphics;
  bool isGen = false;  // it has its biome

  bool getIsGen() const { return isGen; }
  void setIsGen(bool b) { isGen = b; }
  // Appends it to dinglerObjectList, once, and drops the entries that are gone.
  void AttachDingler(IDingler& dingler);

 protected:
  void OnChildrenChanged() override;

 private:
  void BecomePlayers();
  void SetDecorationActive(bool active);
};

}  // namespace Kolvane
