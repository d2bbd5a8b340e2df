#pragma once

#include <array>

#include "menu/api/world_menu.h"
#include "menu/frame/tab_bar.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class DifficultySelectionScript;
class Main_Menu_Script;
class SwipeMenuComponent;

class IMenuManageWorldMain : public IMenuManager {
 public:
  virtual void GenerateNewWorldButton() = 0;
  virtual void ContinueWorldButton() = 0;
};

// The main menu's first screen, where a mode is chosen and a campaign begun or continued.
class World_Menu final : public TabMenu<IMenuManageWorldMain>, public IWorldMenu, public ISwipeReactable {
 public:
  static constexpr std::array CampaignModeDescriptionKeys = {
      "CAMPAIGN_MODE_STANDARD_DESC", "CAMPAIGN_MODE_TOURNAMENT_DESC", "CAMPAIGN_MODE_SHORTENED_DESC",
      "CAMPAIGN_MODE_HECTIC_DESC",   "CAMPAIGN_MODE_TIME_DESC",       "CAMPAIGN_MODE_CUSTOM_DESC"};

  void SwipeResult(int currentSwipe) override;
  void SetSelectedMode(GameModes mode) override { SelectedMode = mode; }
  // Opens the screen that comes between the selected mode and its campaign.
  void EnterNewGameModeScreen();
  void NewGame() override { Manager().GenerateNewWorldButton(); }
  void LoadGame() { Manager().ContinueWorldButton(); }

  Ref<GameObject> WorldMenuObject;
  Ref<DifficultySelectionScript> DifficultyMenu;
  Ref<MenuBase> CustomGameModeMenu;
  Ref<Text> GameModeDescription;
  Ref<SwipeMenuComponent> modeSelector;
  GameModes SelectedMode = GameModes::Standard;

 private:
  Shared<IMenuManageWorldMain> CreateManager() override;
  void OnStart() override { SwipeResult(ToInt(SelectedMode)); }
  void OnFrame() override;
};

// The world screen, under `screens`, with the deity, difficulty and custom-game pages that it leads to.
World_Menu& InstallWorldMenu(GameObject& scene, GameObject& screens, Main_Menu_Script& mainMenu);

}  // namespace Kolvane
