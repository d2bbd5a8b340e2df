#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class Animator;
class Text;

class IMenuManageHappiness : public IMenuManager, public IUpdateable<> {};

// What the player's happiness does at the moment. Time goes on while it is open.
class Happiness_Menu final : public Menu<IMenuManageHappiness> {
 public:
  // `purgeMenu` is what its button opens.
  static Happiness_Menu& AddTo(GameObject& scene, MenuBase& purgeMenu);
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<GameObject> panel, saltEffect, EnterBigSpuderMenuButton;
  Ref<Animator> rebelPotato;
  Ref<Text> happyText, happyCapText, happyRegenRateText, attackableText;
  Ref<Text> rebellionAdd, HPChange, APChange, SacrificeChange, saltText;

 private:
  Shared<IMenuManageHappiness> CreateManager() override;
};

}  // namespace Kolvane
