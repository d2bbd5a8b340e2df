/*
 * Pays out the player's potatoes from farms and compost centers. Both share the pop-up, effects
 * and payout of PotatoBuilding, which asks the subclass for its Yield at the moment of collection.
 * Farms start from a fixed amount by level, while compost centers count blighted land.
 */
#include "construction/buildings/potato_buildings.h"

#include "construction/api/building_data.h"
#include "construction/collection_pop_up.h"
#include "construction/scenery.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/reward_dinglers.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr std::array<int, kBuildingLevels> kFarmYields = {40, 80, 150, 300};

}  // namespace

void PotatoBuilding::UpgradeCheck() {
  ResourceCollectionBuilding::UpgradeCheck();
  Log::Info("Upgrade Check for a {0} called. Level: {1}", LogName(), level);
}

void PotatoBuilding::BeginCollection() {
  Log::Info("Level of {0} being loaded: {1}", LogName(), level);
  ResourceCollectionBuilding::BeginCollection();
}

CollectionPopUp& PotatoBuilding::CreatePopUp() { return *PlaceOn(*target, dingler_).GetComponent<CollectionPopUp>(); }

void PotatoBuilding::PayOut() {
  // Negative modifiers can push a yield below zero. A level 1 farm with effects of -50 comes to
  // -10 and pays 0, so collecting never costs potatoes.
  const int potatoes = std::max(Yield(), 0);
  PlayEffectOn(*target, tatoExplosion_);
  ShowFloatingText(*target, SignedText(potatoes));
  Sounds().PlayGiveThudGroup();
  DataReference::AddPlayerPotatoes(potatoes);
}

void Farm::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.Farms += buildCountValue;
}

int Farm::Yield() const {
  // At level 3, with a FarmAddition of 10 and effects of 5, this gives 150 + 10 + 5 = 165.
  return kFarmYields.at(level - 1) + GetData<BuildingData>().FarmAddition +
         target->WholeSumOfEffect(HexModifierEffects::FarmGain);
}

void Compost_Center::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.CompostCenters += buildCountValue;
}

int Compost_Center::Yield() const {
  std::vector<Ref<Hex_Info>> reach = Extension_Methods::FindSurroundingLand(*target);
  // The province itself is added to its neighbours, so its own blight counts.
  reach.push_back(target);
  const auto blighted =
      std::ranges::count_if(reach, [](const auto& land) { return land->IsPlayers() && land->IsBlighted(); });
  // Three blighted provinces at level 2 with a CompostAddition of 5 give 3 * (5 + 15) * 2 = 120.
  return static_cast<int>(blighted) * (GetData<BuildingData>().CompostAddition + BLIGHT_TO_POTATOES_MULTIPLIER) * level;
}

}  // namespace Kolvane
