#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "military/api/army.h"
#include "military/api/weapon.h"
#include "platform/base/shared.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Animator;
class Hex_Info;
class Potato_Rig_Controller;
class SpriteRenderer;
struct CustomizationObject;

// The potato that stands for an army in a battle. Its animator has the flag "Fighting" and the integer "Fight Style";
// after the trigger "Win" or "Loss" it takes its leave and removes itself.
class Battle_Potato_Script : public Component {
 public:
  // Brawlers draw their weapons from these from now on.
  static void SortWeaponsIntoGenerations(const std::vector<Shared<CustomizationObject>>& weapons);

  // Gives it the faction's body and a weapon of the faction's generation.
  void changeTaterType(Factions potatoType);
  // Falls back to older generations; absent when there is nothing that old.
  Shared<Weapon> ChooseWeapon(int generation) const;

  // Called by its animations.
  void changeMouth(int mouthNum);
  void changeEyes(int eyeNum);
  void destroyIt();
  void sendNotification();

  Shared<Weapon> defaultWeaponOnNoSortedWeapons;
  Ref<SpriteRenderer> weapon;
  // What the notice of a defeat reports.
  int storeTroopLoss = 0;
  std::string lossLocation;
  bool win = false;
  bool YellMouthOnEnable = true;
  bool AllowPlayerNotificationOfDefeat = false;
  Ref<Potato_Rig_Controller> rig;
  Ref<Animator> animator;

 protected:
  void OnEnable() override;

 private:
  static inline std::optional<std::array<std::vector<Shared<Weapon>>, kGenerationCount>> generationSortedWeapons;
};

// The template of a brawler who is already fighting, and faces right.
void BrawlerTemplate(GameObject& object);
// Where a side stands on a province, from its centre: defenders to the left, and both clear of a city or a landmark.
Vec3 BrawlerOffset(const Hex_Info& province, BattleSide side);
// Puts a dressed brawler there, as a child of the province, facing the other side.
Battle_Potato_Script& SpawnBrawler(Hex_Info& province, BattleSide side, Factions faction);

}  // namespace Kolvane
