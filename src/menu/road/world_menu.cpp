#include "menu/road/world_menu.h"

#include "core/api/audio_helper.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "menu/cosmetics/customization_menu.h"
#include "menu/cosmetics/shop.h"
#include "menu/economy/daily_rewards.h"
#include "menu/frame/menu_potato.h"
#include "menu/main_menu_script.h"
#include "menu/profile/award_under_way.h"
#include "menu/profile/profile_controller.h"
#include "menu/road/custom_game_menu.h"
#include "menu/road/deity_picker.h"
#include "menu/road/difficulty_picker.h"
#include "menu/road/loading_screen.h"
#include "military/api/brawler.h"
#include "online/api/main_menu_parts.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/localization.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "theme/backdrop.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

void PrepareWeapons() {
  CustomizationList owned;
  for (const Shared<CustomizationObject>& weapon : GetSystem<ICustomizationObjectList>().WeaponCustomizationList()) {
    if (IsOwned(*weapon)) owned.push_back(weapon);
  }
  Battle_Potato_Script::SortWeaponsIntoGenerations(owned);
}

// The campaign stays in the menu: in the game it would find nothing to read, and be taken for spoiled.
void TellSavesKept(const std::vector<std::string>& kept) {
  const bool one = kept.size() == 1;
  Log::Warning("No save can be read now, so the campaign is not continued: {0}", Join(kept, ", "));
  RefuseWithToast(Format("{0} cannot be read now, so the campaign cannot be continued yet. {1} kept as {2}.",
                         JoinInWords(kept), one ? "The file is" : "The files are", one ? "it is" : "they are"));
}

// The campaign stays in the menu, as it is: in the game it could end again, and show a prize that may have been paid.
void TellKeptForTheProfile() {
  RefuseWithToast(
      Format("{0} cannot be read now, so the campaign cannot be continued yet. It is kept as it is until "
             "it can be.",
             kProfileFileName));
}

void EnterCampaign() {
  Main_Menu_Script::Instance->load->LoadWithLoadingScreen(kGameScene);
  GetController<IGameStateController>().SetCurrentGameState(GameStates::Gameplay);
}

class MenuManager_WorldMain final : public IMenuManageWorldMain {
 public:
  explicit MenuManager_WorldMain(World_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.WorldMenuObject->SetActive(true);
    GetSystem<IMainMenuManagementSystem>().ChangeMenuTitleText("World Select");
    Main_Menu_Script::Instance->CustomizeUI->DisableMenu();
  }

  void MenuDisable() override { menu_.WorldMenuObject->SetActive(false); }

  void GenerateNewWorldButton() override {
    if (!DeleteSavedCampaign()) return;
    PrepareWeapons();
    // A custom campaign has no difficulty to pick, and the map's armies are scaled by whichever is stored.
    const bool custom = menu_.SelectedMode == GameModes::Custom;
    Preferences::SetInt("load", 0);
    Preferences::SetInt("GameMode", ToInt(menu_.SelectedMode));
    Preferences::SetInt("difficultyCode",
                        custom ? ToInt(Difficulty::Normal) : menu_.DifficultyMenu->SelectedDifficulty);
    Preferences::SetInt("campaignsStarted", Preferences::GetInt("campaignsStarted") + 1);
    Sounds().PlayAClick(4);
    EnterCampaign();
  }

  void ContinueWorldButton() override {
    if (const std::vector<std::string> kept = SavesKeptUnread(); !kept.empty()) return TellSavesKept(kept);
    if (WaitsForTheProfile(ContinuedCampaign())) return TellKeptForTheProfile();
    PrepareWeapons();
    Preferences::SetInt("load", 1);
    EnterCampaign();
  }

 private:
  // Whether the new campaign may begin. A main file that stays where the folder may be written in (a folder, or one a
  // run as root left) would come back before the new campaign once it could be read, so nothing begins over it; in a
  // folder that may only be read the new campaign could never be saved over the old one either.
  static bool DeleteSavedCampaign() {
    try {
      Files::Delete(SAVE_FILE_NAME);
    } catch (const FileError& error) {
      if (!Files::CanWrite()) {
        Log::Warning("The last campaign stays, since the folder may only be read: {0}", error);
        return true;
      }
      Log::Warning("No new campaign begins over the last one, which could not be deleted: {0}", error);
      RefuseWithToast(Format("{0} cannot be deleted, so no new campaign can begin over it.", SAVE_FILE_NAME));
      return false;
    }
    return true;
  }

  World_Menu& menu_;
};

Node ModeCard(GameModes mode) {
  const std::string name(EnumName(mode));
  return ListRow(Icon("modes/" + name, 132), Column(Title(name).FontSize(58).Left(),
                                                    Label(Localization::Get("ModeTerms/" + name)).FontSize(32).Left())
                                                 .Gap(0)
                                                 .Grow())
      .Gap(28)
      .Padding(36, 14, 24, 20);
}

Node ModeSelector(World_Menu& menu) {
  std::vector<Node> cards;
  for (GameModes mode : EnumValues<GameModes>()) cards.push_back(ModeCard(mode));
  return SwipeSelector(menu, cards, 760).Into(menu.modeSelector);
}

Node Landscape(Potato_Rig_Controller& potato) {
  const auto buttons = [](const auto&... children) {
    return Column(children...).Gap(36).Padding(14, 14, 14, 40).Background(Palette::kWell.WithAlpha(0.45f), 56);
  };
  return Stack(Backdrop("menu/backdrop"), Picture("menu/title").Size(660, 220).At(Place::Top, 0, 10),
               PotatoStand(potato, 600).At(Place::Bottom, 0, -10),
               buttons(DailyRewardsButton(), ShopButton(), NewsButton()).At(Place::BottomLeft, 26, -26),
               buttons(AchievementsButton(), LeaderboardsButton(), CloudSaveButton()).At(Place::BottomRight, -26, -26),
               Box(Palette::kInk).Height(Palette::kStroke).DockBottom())
      .Name("Landscape")
      .Grow();
}

Node CampaignChoices(World_Menu& menu, Main_Menu_Script& mainMenu, DeitySelectionScript& deities) {
  const Node description = Label().FontSize(33).Lines(3).Height(124).Into(menu.GameModeDescription);
  const Node newGame = PrimaryButton("New Campaign").OnTap(menu, &World_Menu::EnterNewGameModeScreen);
  const Node resume =
      GoldButton("Continue", "icons/play").OnTap(menu, &World_Menu::LoadGame).Hidden().Into(mainMenu.continueButton);
  return Column(ModeSelector(menu).Into(deities.ToggleGameModeSwiper), description, ChosenDeityRow(deities),
                EvenRow(resume, newGame))
      .Gap(16)
      .Padding(Palette::kMargin, 26, Palette::kMargin, 28);
}

}  // namespace

Shared<IMenuManageWorldMain> World_Menu::CreateManager() { return MakeShared<MenuManager_WorldMain>(*this); }

void World_Menu::SwipeResult(int currentSwipe) {
  GameModeDescription->SetText(Localization::Get(CampaignModeDescriptionKeys.at(currentSwipe)));
  SelectedMode = static_cast<GameModes>(currentSwipe);
}

void World_Menu::EnterNewGameModeScreen() {
  if (SelectedMode == GameModes::Custom) return CustomGameModeMenu->EnableMenu();
  if (SelectedMode == GameModes::Tournament) return OpenTournamentScreen();
  DifficultyMenu->object().SetActive(true);
}

// The selector hears drags anywhere, also those meant for a page or a panel that lies over it.
void World_Menu::OnFrame() { modeSelector->SetEnabled(GetController<IMenuController>().OpenMenuCount() == 0); }

World_Menu& InstallWorldMenu(GameObject& scene, GameObject& screens, Main_Menu_Script& mainMenu) {
  auto& menu = AddObjectWith<World_Menu>(scene);
  DeitySelectionScript& deities = InstallDeityPicker(scene);
  Column(Landscape(*mainMenu.mainMenuPotato), CampaignChoices(menu, mainMenu, deities))
      .Name("World Screen")
      .Gap(0)
      .Fill()
      .Hidden()
      .Into(menu.WorldMenuObject)
      .Build(screens);
  menu.DifficultyMenu = InstallDifficultyPicker(scene, menu, *menu.modeSelector);
  menu.CustomGameModeMenu = InstallCustomGameMenu(scene, menu);
  return menu;
}

}  // namespace Kolvane
