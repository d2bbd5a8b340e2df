#pragma once

#include <string>

#include "military/api/weaponry_types.h"
#include "military/ui/military_menu.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

class Button;
class Node;
class Text;
struct AdvancedWeaponryQueueData;

using WeaponTypeTextDictionary = Dictionary<WeaponryTypes, Ref<Text>>;
using WeaponTypeImageDictionary = Dictionary<WeaponryTypes, Ref<Widget>>;
using WeaponTypeSceneObjectDictionary = Dictionary<WeaponryTypes, Ref<GameObject>>;

class IMenuManageNuclearWeaponry : public IMenuManager, public IUpdateable<> {
 public:
  virtual void AddBombButton(WeaponryTypes BombType) = 0;
  virtual void SelectMissileForAirStrike(WeaponryTypes BombType) = 0;
  virtual void StartAirStrike() = 0;
};

// The page on which advanced weapons are ordered, and chosen for a strike.
class NuclearWeaponry_Menu final : public MilitaryPage<IMenuManageNuclearWeaponry> {
 public:
  void AddToQueue(WeaponryTypes Weapon) { Manager().AddBombButton(Weapon); }
  void ChooseMissileToStrike(WeaponryTypes Weapon) { Manager().SelectMissileForAirStrike(Weapon); }
  void ActivateAirStrikeMode() { Manager().StartAirStrike(); }

  Ref<GameObject> NuclearWeaponrySection;
  Ref<GameObject> ArmsConstructionQueue;
  Ref<GameObject> emptyQueueText;
  Ref<Text> AvailableDevelopment;
  Ref<Button> FireMissileButton;  // opens `strikePanel`
  Ref<GameObject> strikePanel;
  Ref<GameObject> SecondaryFireMissileButton;
  WeaponTypeTextDictionary AmountOfWeaponryOwned, priceTexts;
  WeaponTypeSceneObjectDictionary MissileCards;
  // In `strikePanel`.
  WeaponTypeSceneObjectDictionary strikeCards;
  WeaponTypeTextDictionary strikeStockTexts;
  WeaponTypeImageDictionary ChosenMissileForStrikeImage;
  Ref<Military_Menu> MilitaryMenu;

 private:
  Shared<IMenuManageNuclearWeaponry> CreateManager() override;
};

// One order's row in the queue.
class AdvancedArmsUIComponent final : public Component {
 public:
  std::string ArmName() const;
  // Removes the row once its weapon is finished.
  void UpdateTime();
  void RemoveFromQueue();

  Ref<Text> TimeLeftText;
  Shared<AdvancedWeaponryQueueData> QueueReference;
  Ref<NuclearWeaponry_Menu> menu;
};

Node WeaponryPage(NuclearWeaponry_Menu& menu);
// The choice of the kind to fire, over the page.
Node StrikePanel(NuclearWeaponry_Menu& menu);

}  // namespace Kolvane
