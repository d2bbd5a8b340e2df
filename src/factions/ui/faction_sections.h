#pragma once

#include "core/api/menu.h"
#include "factions/api/factions.h"

// The two sections of the factions menu that follow its tabs.
namespace Kolvane {

class Node;
class Slider;
class Text;
class Widget;

class IMenuManageRebel : public IMenuManager, public IUpdateable<Factions> {};
class IMenuManageFactionModifier : public IMenuManager, public IUpdateable<Factions> {};

// A faction's salt, and the revolt that it is stirring up.
class Menu_Rebel final : public Menu<IMenuManageRebel> {
 public:
  Node Describe();

  Ref<Text> salt, progress, size, gain;
  Ref<Slider> rebelSlider;

 private:
  Shared<IMenuManageRebel> CreateManager() override;
};

// The modifiers that a faction holds, and how it takes attacks on its ally and its rival.
class Menu_FactionModifier final : public Menu<IMenuManageFactionModifier> {
 public:
  Node Describe();

  Ref<Widget> effectListTransform;
  Ref<GameObject> attackRivalryEffect, attackAlignmentEffect;
  Ref<Text> noEffectText, empathyEffect, hateEffect;
  Ref<GameObject> listNote;

 private:
  Shared<IMenuManageFactionModifier> CreateManager() override;
};

}  // namespace Kolvane
