/*
 * Registers two moves: one puts a builder to work, the other gathers from the buildings that
 * collect resources. The first tries a farm upgrade, a new building, an upgrade of any kind and at
 * last new land, stopping at the first that takes. Building and upgrading open a menu from the
 * province's ring, choose there, and learn from the confirm button whether the game allows it. A
 * refused menu is closed, so that the next attempt does not find it in the way.
 */
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/menus/build_menu.h"
#include "construction/menus/upgrade_menu.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/ring_menus.h"
#include "platform/base/containers.h"
#include "platform/ui/widget.h"
#include "playtest/player.h"
#include "playtest/steady_means.h"

namespace Kolvane {
namespace {

using enum BuildingFamily;

// In this order, skipping what is not on offer yet. Farms follow when it runs out.
constexpr std::array kBuildingPlan = {Farm,
                                      StabilityResearchTower,
                                      Farm,
                                      MilitaryResearchTower,
                                      Farm,
                                      Farm,
                                      StabilityResearchTower,
                                      IntatergenceResearchTower,
                                      RegimentalCamp,
                                      Farm,
                                      MilitaryResearchTower,
                                      Manufactory,
                                      Farm,
                                      AdministrationCenter,
                                      Fortress,
                                      CIA,
                                      Hospital,
                                      Courthouse};

bool IsIdle(const Hex_Info& province) { return !province.construction() && !province.beingAttacked(); }

bool PressBuild(Hex_Info& province) { return PressOnRing(province, RingButton::Build); }

// Each building already owned pays for one entry of its family in the plan, and the first entry
// left unpaid comes next. With two farms and one StabilityResearchTower the first three entries
// are paid for, so the answer is MilitaryResearchTower. A family whose button is hidden is passed
// over without touching its count.
BuildingFamily NextInPlan(const Build_Menu& menu) {
  std::array<int, kBuildingFamilies> owned{};
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    if (const Ref<Building> building = land->TryGetBuilding()) ++owned.at(ToInt(FamilyOfBuilding(building->type)));
  }
  for (BuildingFamily family : kBuildingPlan) {
    if (menu.familyButtons.at(ToInt(family))->visible() && --owned.at(ToInt(family)) < 0) return family;
  }
  return Farm;
}

bool BuildOn(Hex_Info& province) {
  Build_Menu& menu = *RingMenus::OfScene().buildMenu.As<Build_Menu>();
  if (!PressBuild(province) || !menu.IsOpen()) return false;
  // Where chopping is on offer it takes the place of building, and the plan is not consulted.
  if (menu.chopButton->visible()) {
    menu.TapJungle();
  } else {
    menu.TapBuildingButton(BuildingType(NextInPlan(menu), 1));
  }
  // Read after the choice, which it depends on, and before the menu is confirmed or closed.
  const bool allowed = menu.details.confirmButton->activeSelf();
  allowed ? menu.Confirm() : menu.DisableMenu();
  return allowed;
}

bool Upgrade(Hex_Info& province) {
  Upgrade_Menu& menu = *RingMenus::OfScene().upgradeMenu.As<Upgrade_Menu>();
  if (!PressBuild(province) || !menu.IsOpen()) return false;
  if (menu.removeBlightButton->activeSelf()) menu.TapRemoveBlight();
  const bool allowed = menu.details.confirmButton->activeSelf();
  allowed ? menu.ConfirmButton() : menu.DisableMenu();
  return allowed;
}

bool UpgradeOne(bool onlyFarms) {
  // With a capitalLevel of 2 this is 3: a building of level 2 is still tried, one of level 3 is
  // not.
  const int highestLevel = GetData<BuildingData>().capitalLevel + 1;
  return std::ranges::any_of(LandOf(Factions::Russet), [&](const Ref<Hex_Info>& land) {
    const int type = land->building();
    if (type == kNoBuilding || (onlyFarms && !IsBuildingOf(Farm, type))) return false;
    // Upgrade comes last because it opens a menu. If it is refused, any_of goes on to the next
    // province.
    return LevelOfBuilding(type) < highestLevel && IsIdle(*land) && Upgrade(*land);
  });
}

bool BuildOne() {
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    const bool empty = land->building() == kNoBuilding && !land->city() && !land->capital() && !land->monument();
    // Only the first suitable province is tried; a refusal there returns false, and the caller
    // turns to other work.
    if (empty && IsIdle(*land) && land->ModifierCanBuild()) return BuildOn(*land);
  }
  return false;
}

// Grassland gives the most development, and forest the next most.
void ColoniseOne() {
  ProvinceList frontier;
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    for (const Ref<Hex_Info>& next : Extension_Methods::FindSurroundingLand(*land)) {
      // A province that touches several of the player's own turns up more than once, but is kept
      // once.
      if (next->IsUnclaimed() && IsIdle(*next) && !Contains(frontier, next)) frontier.push_back(next);
    }
  }
  // The biome is the outer loop, so grassland anywhere on the frontier goes before forest. Land of
  // a biome not listed is left alone.
  for (Biomes biome : {Biomes::Grasslands, Biomes::Forest, Biomes::Jungle, Biomes::Desert}) {
    for (const Ref<Hex_Info>& land : frontier) {
      if (land->Biome() == biome && PressBuild(*land)) return;
    }
  }
}

void EmployABuilder(Driver&) {
  const auto& data = GetData<BuildingData>();
  if (data.builders <= 0) return;
  // Each attempt runs only if the one before it came to nothing, so at most one is confirmed a
  // turn.
  if (data.FreeDevelopment() > 0 && (UpgradeOne(/*onlyFarms=*/true) || BuildOne() || UpgradeOne(/*onlyFarms=*/false)))
    return;
  ColoniseOne();
}

void Collect(Driver&) {
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    if (const auto building = land->TryGetBuilding().As<ResourceCollectionBuilding>()) building->CollectResource();
  }
}

const Register<Move> kBuild({"construction-build", 5, EmployABuilder});
const Register<Move> kCollect({"construction-collect", 5, Collect});

}  // namespace

}  // namespace Kolvane
