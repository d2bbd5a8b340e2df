#pragma once

#include <vector>

#include "ai/api/diplomacy.h"
#include "core/api/menu.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

class Diplomacy_Panel;
class Image;
class Text;
class Widget;

class IMenuManageDiplomacy : public IMenuManager, public IUpdateable<Factions> {
 public:
  virtual void OpenPanelOption(DiplomacyActions action) = 0;
};

using DiplomacyButtonDict = Dictionary<DiplomacyActions, Ref<Widget>>;

// The player's dealings with one faction. Give it the faction with UpdateObject, and then open it. It covers the
// factions menu, which redraws itself when this closes.
class Diplomacy_Menu final : public Menu<IMenuManageDiplomacy> {
 public:
  static Diplomacy_Menu& AddTo(GameObject& scene);

  void UpdateObject(Factions faction) { Manager().UpdateObject(faction); }
  void OpenPanelOption(DiplomacyActions action) { Manager().OpenPanelOption(action); }

  Ref<GameObject> diplomacyMenu, noActionSelectedText;
  DiplomacyButtonDict diplomacyButtons;
  std::vector<Ref<Diplomacy_Panel>> diplomacyPanels;
  Ref<Text> saltiness, saltGain, size, factionName;
  Ref<Image> banner, leader;

 private:
  Shared<IMenuManageDiplomacy> CreateManager() override;
};

}  // namespace Kolvane
