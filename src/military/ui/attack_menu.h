#pragma once

#include "core/api/menu.h"
#include "core/api/menu_cover.h"
#include "military/api/army.h"
#include "platform/base/dictionary.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Hex_Info;
class ProvinceInfo_Script;
class Slider;
class Text;

class AttackMenuManager : public IMenuManager, public IUpdateable<> {
 public:
  virtual void AffirmativeAction() = 0;
};

// Picks troops from the capital for the province tapped last. One view of it attacks, and a second lays siege.
class Attack_Menu : public Menu<AttackMenuManager> {
 public:
  // The widgets of one troop type.
  struct TroopRow {
    Ref<Slider>& slider;
    Ref<Text>& total;
    Ref<Text>& selected;
  };

  // The close button, which the tutorial refuses.
  void DisableMenu() override;
  // Closes it whatever the tutorial thinks.
  void Close() { MenuBase::DisableMenu(); }
  void affirmativeAction() { Manager().AffirmativeAction(); }
  void UpdateObject() { Manager().UpdateObject(); }
  void GoToInfo();
  TroopRow RowOf(TroopType type);

  Ref<GameObject> panel;
  Dictionary<Factions, Ref<GameObject>> FactionImages;
  Ref<Text> SplashText;  // may be absent
  Ref<ProvinceInfo_Script> MoreInfoMenu;
  Ref<GameObject> TutorialMask;  // may be absent
  Ref<Slider> infSlider, rangeSlider, artSlider;
  Ref<Text> infTotal, rangeTotal, artTotal;
  Ref<Text> infSelected, rangeSelected, artSelected;
  Ref<Text> totalAttack;
  Ref<Text> totalHP;
  Ref<Text> happyLoss;  // may be absent
  Ref<Text> nameOfAttackTarget;

 private:
  Shared<AttackMenuManager> CreateManager() override;
};

class AttackMenuManagement : public AttackMenuManager {
 public:
  explicit AttackMenuManagement(Attack_Menu& menu) : attackMenu_(menu) {}

  Ref<Hex_Info> AttackTarget() const { return attackTarget_; }
  void MenuEnable() override;
  void MenuDisable() override;
  void UpdateObject() override;
  void AffirmativeAction() override;

 protected:
  // What the sliders ask for, as far as the capital still has it: the game goes on behind the menu.
  ArmyClass ChosenForce() const;

 private:
  void ShowAvailable() const;
  void ShowTaunt() const;
  void Launch(const ArmyClass& force) const;

  Attack_Menu& attackMenu_;
  Ref<Hex_Info> attackTarget_;
  PanelCover cover_;
};

// Shows the panel that describes a province.
void ShowProvinceInfo(ProvinceInfo_Script& panel, Hex_Info& province);

}  // namespace Kolvane
