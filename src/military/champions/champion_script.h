#pragma once

#include "military/champions/champion_class.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Animator;
class Battle_Potato_Script;
class Hex_Info;

// A champion on the map. He strengthens his province, and about every 23 seconds attacks, trains or moves on. No rule
// brings one into play yet.
class Champion_Script final : public Component {
 public:
  static constexpr int WAIT_SECONDS = 8;

  void InitialBuff();
  void MoraleBuff();
  void RemoveMoraleBuff();
  void RemoveAllChampionBuffs();
  void barUpdate();
  double MoralePercentage() const;
  // Picks his targets, and returns the ChampionAction that he likes best.
  int DecisionValue();
  void AttackPlayer();
  void TrainTroops();
  Routine AttackRival();
  // With nowhere to go he stays where he is.
  void MoveToRandomSafe();
  Routine MoveChampionToAlly(Ref<Hex_Info> province);
  Routine LerpToHexTile(Ref<Hex_Info> province);
  Vec2 DirectionVector(const Hex_Info& province) const;
  // Rewards the player.
  void KillChampion();

  Champion_Class attributes;
  Ref<Animator> champAnimator;
  Ref<Hex_Info> currentHex;
  Template champBarPrefab;
  Ref<GameObject> CurrentChampBar;
  Ref<Battle_Potato_Script> EnemyRagDoll;
  Ref<Hex_Info> playerTarget;
  Ref<Hex_Info> rivalTarget;
  bool decisionsAppropriate = true;

 protected:
  void OnCreate() override;

 private:
  Routine ChampionAI();
  void FindTargets();
  void Recover();

  RoutineHandle AI_;
};

}  // namespace Kolvane
