#pragma once

#include "military/api/battle_class.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Battle_Potato_Script;
class Battle_Script;
class Camera;
class Hex_Info;
class Slider;
class Text;

// Shows one side's health, and its die once that has been researched.
class HealthBar_Component final : public Component {
 public:
  void setHealth();

  Ref<Slider> greenStrip;
  Ref<Text> healthText;
  Ref<Text> dieText;
  Ref<GameObject> dieObject;
  Ref<Battle_Script> bS;
  Ref<GameObject> followPotato;
  Ref<Camera> guiCamera;
  bool attacker = false;
  bool showDie = false;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
};

// Puts a health bar over the brawler, for one side of the battle.
HealthBar_Component& AddHealthBar(Battle_Potato_Script& brawler, Battle_Script& battle, BattleSide side);

// A running battle, on its province. Both sides roll a die, the higher roll strikes first and the other side answers,
// until one has no health left. Then it goes to IBattleOutcome and removes itself.
class Battle_Script final : public Component {
 public:
  static constexpr int CHAMPION_DEFENSE_LOSS = 30;
  static constexpr int CHAMPION_ATTACK_LOSS = 20;

  bool BattleFinished() const { return BattleInfo->BattleFinished(); }
  void StartBattleWithInternalBattleInfo();
  void DieRoll();
  void AttackerTurn();
  void DefenderTurn();

  Shared<Battle_Class> BattleInfo = MakeShared<Battle_Class>();
  Ref<Hex_Info> attackTarget;
  Ref<Hex_Info> attackAggressor;
  Ref<Battle_Potato_Script> potatoBrawlerd;
  Ref<Battle_Potato_Script> potatoBrawlera;
  Ref<HealthBar_Component> defenderHealthBar;
  Ref<HealthBar_Component> attackerHealthBar;
  Ref<GameObject> textMover;  // the parent of the damage numbers

 private:
  Routine Fight();
  void Prepare();
  void Strike(BattleSide striker);
  bool BothStand() const;
  void Finish();
};

}  // namespace Kolvane
