#pragma once

#include "core/api/menu.h"
#include "factions/api/scene_object_dictionaries.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {

class Widget;

class IMenuManageVolcanoEvent : public IMenuManager {
 public:
  // Gives the menu its title and its rewards.
  virtual void InitializeVolcanoMenu(CrusadeKind kind) = 0;
  virtual void RefreshMenu() = 0;
  virtual void SacrificePotatoesButton() = 0;
  virtual void SacrificeDevelopmentButton() = 0;
  virtual void GoToRewards() = 0;
  virtual void GoToInfo() = 0;
};

// The standings of the volcanic crusade. It is never on the stack of open menus, and time goes on beneath it.
class VolcanoEvent_Menu final : public Menu<IMenuManageVolcanoEvent> {
 public:
  static VolcanoEvent_Menu& AddTo(GameObject& scene);

  Ref<GameObject> panel;
  Ref<Widget> sectionButtons, EventInfoSection, EventRewardsSection;
  Ref<Text> CrusadeTitle, EventEndTimer;
  FactionTextDictionary FactionPointsDictionary;
  Ref<Widget> SacrificeDevButton, SacrificePotatoesButton;
  Ref<Widget> TechnologyReward, HolyReward, SupremacyReward;

 private:
  Shared<IMenuManageVolcanoEvent> CreateManager() override;
};

}  // namespace Kolvane
