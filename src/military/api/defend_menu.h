#pragma once

#include "core/api/menu.h"
#include "platform/base/signal.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class ProvinceInfo_Script;
class RaidContainer;
class Text;

class IMenuManageDefendMenu : public IMenuManager, public IUpdateable<Ref<RaidContainer>> {
 public:
  virtual void StartDefending() = 0;
  virtual void ViewInfoDetails() = 0;
};

// Weighs the capital's army against a raid, and sends it out. The raid's countdown runs on meanwhile.
class Defend_Menu final : public Menu<IMenuManageDefendMenu> {
 public:
  // Does nothing without a raid.
  void EnableMenuWithRaidSetup(Ref<RaidContainer> raid);
  void StartDefending() { Manager().StartDefending(); }
  void ViewInfoDetails() { Manager().ViewInfoDetails(); }

  Ref<GameObject> panel;
  Ref<ProvinceInfo_Script> MoreInfoMenu;
  Ref<Text> TotalAP;
  Ref<Text> TotalHP;
  Ref<Text> EnemyHP;
  Ref<Text> InfantryCount, RangedCount, ArtilleryCount;
  Ref<Text> RaidTimeLeft;
  Ref<GameObject> anotherRaid;  // shown while a second raid is on the same province
  Signal<> updateEvent;         // each frame while it is open

 private:
  Shared<IMenuManageDefendMenu> CreateManager() override;
};

}  // namespace Kolvane
