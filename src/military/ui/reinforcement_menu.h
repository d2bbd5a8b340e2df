#pragma once

#include "military/ui/attack_menu.h"

namespace Kolvane {

class ReinforcementMenuManagement;
class Siege_Script;

// Sends more troops to a running siege, or spends its artillery to bring the next wave forward.
class Reinforcement_Menu final : public Attack_Menu {
 public:
  // Refuses a city that the player is not besieging.
  void EnableMenu() override;
  void ShowDetails();
  void ShowArtillery();
  void ActivateArtilleryBarrage();

  Ref<Text> currentInfantry, currentRanged, currentArtillery;
  Ref<Text> currentHP;
  Ref<Text> currentAttack;
  Ref<Text> enemyAttack;
  Ref<Text> enemyHP;
  Ref<GameObject> detailsSection;
  Ref<GameObject> artillerySection;
  Ref<GameObject> artilleryBarrageButton;

 private:
  Shared<AttackMenuManager> CreateManager() override;
  ReinforcementMenuManagement& Management();
};

class ReinforcementMenuManagement final : public AttackMenuManagement {
 public:
  static constexpr int kBarrageArtillery = 75;
  static constexpr int kBarrageSeconds = 30;

  explicit ReinforcementMenuManagement(Reinforcement_Menu& menu) : AttackMenuManagement(menu), menu_(menu) {}

  void MenuEnable() override;
  void UpdateObject() override;
  void AffirmativeAction() override;
  void UpdateArtilleryBarrageButton();
  void ActivateArtilleryBarrage();

 private:
  Ref<Siege_Script> Siege() const;

  Reinforcement_Menu& menu_;
};

}  // namespace Kolvane
