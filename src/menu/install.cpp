/*
 * Wires the main menu's objects together in a scene, in an order that gives each part the ones it
 * needs. The three public functions serve the application, the menu scene and the campaign scene.
 * The menu scene's ends in InstallScreens, which creates the menu script first, then fills its
 * references and those of the tab container as the screens come into being.
 */
#include "menu/install.h"

#include "core/api/service_handler.h"
#include "menu/api/data_transfer.h"
#include "menu/cosmetics/catalogue.h"
#include "menu/cosmetics/customization_menu.h"
#include "menu/cosmetics/shop.h"
#include "menu/economy/daily_rewards.h"
#include "menu/economy/purchase.h"
#include "menu/frame/menu_potato.h"
#include "menu/frame/opening.h"
#include "menu/frame/tab_bar.h"
#include "menu/main_menu_script.h"
#include "menu/profile/profile_controller.h"
#include "menu/road/loading_screen.h"
#include "menu/road/world_menu.h"
#include "menu/settings/settings_script.h"
#include "menu/skills/skill_effects.h"
#include "menu/skills/skills_menu.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

void InstallScreens(GameObject& scene) {
  auto& mainMenu = AddObjectWith<Main_Menu_Script>(scene);
  mainMenu.Transfer = AddObjectWith<DataTransferSingleton>(scene);
  mainMenu.mainMenuPotato = AddMenuPotato(scene);
  mainMenu.load = InstallLoadingScreen(scene);

  MainMenuManagementContainer& tabs = InstallMenuFrame(scene);
  // Takes the frame's screens and the menu's potato by dereferencing them, so both have to be set
  // before this call.
  PotatoCustomization_Menu& wardrobe = InstallCustomizationMenu(scene, *tabs.screens, *mainMenu.mainMenuPotato);
  // The wardrobe and the menu script share one transfer object.
  wardrobe.Transfer = mainMenu.Transfer;
  mainMenu.CustomizeUI = wardrobe;
  tabs.potatoCustomizationMenu = wardrobe;
  tabs.worldMenu = InstallWorldMenu(scene, *tabs.screens, mainMenu);
  tabs.skillsMenu = InstallSkillsMenu(scene, *tabs.screens);
  InstallShop(scene, wardrobe);
  // Dereferences the world menu, so it has to stay below the assignment that sets it.
  InstallOpening(scene, *tabs.frame, *tabs.worldMenu);
}

}  // namespace

void InstallMenuServices(ServiceHandler& app) {
  app.AddController<EncryptedDataControllerContainer>();
  RestoreVolumes();
}

void InstallMainMenu(GameObject& scene) {
  InstallPurchases(scene);
  InstallDailyRewards(scene);
  AddSystem<CustomizationObjectListContainer>(scene);
  InstallMainMenuSettings(scene);
  InstallScreens(scene);
}

void InstallMenuInCampaign(GameObject& scene) {
  InstallCampaignSettings(scene);
  InstallSkillEffects(scene);
}

}  // namespace Kolvane
