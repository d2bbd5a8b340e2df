#pragma once

#include <vector>

#include "core/api/menu.h"
#include "factions/api/scene_object_dictionaries.h"
#include "theme/palette.h"

namespace Kolvane {

class Image;
class Menu_FactionModifier;
class Menu_PlayerAlignment;
class Menu_PlayerRivalry;
class Menu_Rebel;
class Text;
class Widget;

class IMenuManageFactions : public IMenuManager, public IUpdateable<Factions> {
 public:
  static constexpr int kAlignmentPanel = 1;
  static constexpr int kRivalryPanel = 2;

  virtual Factions CurrentFaction() const = 0;
  // Ignored while the menu is closed.
  virtual void switchFactions(Factions faction) = 0;
  virtual void switchPanel(int panel) = 0;
  virtual void EnableDiplomacyMenu() = 0;
};

// The full-screen menu that shows one faction at a time, and leads to diplomacy and the player's own relations.
class Factions_Menu final : public Menu<IMenuManageFactions> {
 public:
  // With its sections and its two pages.
  static Factions_Menu& AddTo(GameObject& scene);

  void EnableMenu() override;
  void switchFactions(Factions faction) { Manager().switchFactions(faction); }
  void switchPanel(int panel) { Manager().switchPanel(panel); }
  void enableDiplomacyMenu() { Manager().EnableDiplomacyMenu(); }

  Ref<Menu_FactionModifier> FactionModifiersSection;
  Ref<Menu_Rebel> RebelMenuSection;
  Ref<Menu_PlayerAlignment> PlayerAlignmentMenu;
  Ref<Menu_PlayerRivalry> PlayerRivalryMenu;
  Ref<GameObject> PrimaryPanel, ChooseRelationsButtons;
  Ref<Image> rivalImage, alignmentImage;
  Ref<Text> leaderName;
  FactionSceneObjectDictionary factionLeaderObjects;
  std::vector<Ref<Widget>> buttonImages;  // the tabs, by faction
  Color selectedButtonColor = Palette::kTabOn;
  Color unselectedButtonColor = Palette::kTabOff;

 private:
  Shared<IMenuManageFactions> CreateManager() override;
  void OnFrame() override;

  int openMenus_ = 0;
};

}  // namespace Kolvane
