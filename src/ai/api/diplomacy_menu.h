#pragma once

#include "ai/api/diplomacy.h"
#include "core/api/menu.h"

namespace Kolvane {

class IMenuManageDiplomacy : public IMenuManager, public IUpdateable<Factions> {
 public:
  virtual void OpenPanelOption(DiplomacyActions action) = 0;
};

// The player's dealings with one faction. Give it the faction with UpdateObject, and then open it.
class Diplomacy_Menu : public Menu<IMenuManageDiplomacy> {
 public:
  void UpdateObject(Factions faction) { Manager().UpdateObject(faction); }
  void OpenPanelOption(DiplomacyActions action) { Manager().OpenPanelOption(action); }
};

}  // namespace Kolvane
