/*
 * Registers the construction processors with the service handler, adds the construction systems to
 * the game scene and puts the build and upgrade menus on top. Both menu objects are created before
 * they are linked, since each holds a reference to the other and the scene's ring menus hold both.
 */
#include "construction/install.h"

#include "construction/capital_services.h"
#include "construction/chopping.h"
#include "construction/colonization.h"
#include "construction/construction_data.h"
#include "construction/construction_manager.h"
#include "construction/exploitation.h"
#include "construction/menus/build_menu.h"
#include "construction/menus/upgrade_menu.h"
#include "core/api/service_handler.h"
#include "map/api/ring_menus.h"

namespace Kolvane {
namespace {

void InstallMenus(GameObject& scene) {
  auto& buildMenu = AddObjectWith<Build_Menu>(scene);
  auto& upgradeMenu = AddObjectWith<Upgrade_Menu>(scene);
  buildMenu.BuildWidgets();
  upgradeMenu.BuildWidgets();
  // MenuEnable in each menu disables the other one through these references, so both have to be
  // set before a menu is first opened.
  RingMenus::OfScene().buildMenu = upgradeMenu.buildMenu = buildMenu;
  RingMenus::OfScene().upgradeMenu = buildMenu.upgradeMenu = upgradeMenu;
}

}  // namespace

void InstallConstructionServices(ServiceHandler& app) {
  app.AddProcessor<ConstructionData>();
  app.AddProcessor<DevelopmentCostProcessor>();
}

void InstallConstruction(GameObject& scene) {
  AddSystem<ResourceBuildingTimerSystemContainer>(scene);
  AddSystem<InitialBuildingSystemContainer>(scene);
  AddSystem<ColonizationSystemContainer>(scene);
  AddSystem<ChopSystemContainer>(scene);
  AddSystem<ExploitDevelopmentSystemContainer>(scene);
  AddSystem<UpgradeCapitalContainer>(scene);
  AddSystem<AutoTapSystemContainer>(scene);
  InstallMenus(scene);
}

}  // namespace Kolvane
