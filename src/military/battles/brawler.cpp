/*
 * Dresses and places the potato figures that fight on the map. SpawnBrawler creates one, turns it
 * towards its opponent and has changeTaterType give it a body, a weapon and a fight style. The
 * defeat message and the removal are called later, from the figure's ending animations.
 */
#include "military/api/brawler.h"
#include <algorithm>
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "menu/api/customization.h"
#include "military/battles/figures.h"
#include "notifications/api/notify.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {

void Battle_Potato_Script::SortWeaponsIntoGenerations(const std::vector<Shared<CustomizationObject>>& weapons) {
  // Starts from fresh lists, so a second call replaces the first sorting. Items without a weapon,
  // or with a generation outside the lists, are left out.
  auto& lists = generationSortedWeapons.emplace();
  for (const Shared<CustomizationObject>& item : weapons) {
    const Shared<Weapon> weapon = item ? item->weaponInfo : nullptr;
    if (weapon && weapon->Generation >= 0 && weapon->Generation < kGenerationCount)
      lists[weapon->Generation].push_back(weapon);
  }
}

// A look only, so the draw must not disturb the campaign's chance.
Shared<Weapon> Battle_Potato_Script::ChooseWeapon(int generation) const {
  if (!generationSortedWeapons) return defaultWeaponOnNoSortedWeapons;
  // Falls back to lower generations: with 3 asked for and lists 3 and 2 empty, it draws from 1. A
  // generation above the top starts at the top, and if nothing is found the result is null.
  for (int tried = std::min(generation, kGenerationCount - 1); tried >= 0; --tried) {
    const std::vector<Shared<Weapon>>& weapons = (*generationSortedWeapons)[tried];
    if (!weapons.empty()) return weapons[Random::Cosmetic().Range(0, static_cast<int>(weapons.size()))];
  }
  return nullptr;
}

void Battle_Potato_Script::changeTaterType(Factions potatoType) {
  rig->SwitchBody(potatoType);
  const int generation = FactionOf(potatoType).ArmyGeneration();
  const Shared<Weapon> chosen = ChooseWeapon(generation);
  if (chosen) {
    weapon->SetPicture(chosen->WeaponImage);
  } else {
    Log::Error("No weapon could be found for the generation {0}.", generation);
  }
  // Without a weapon the old picture stays, but a fight style is still set, because the animator
  // picks its fighting state by this number.
  animator->SetInteger("Fight Style", ToInt(chosen ? chosen->WeaponType : BattlePotatoWeaponType::SlowGunfire));
}

void Battle_Potato_Script::OnEnable() {
  if (YellMouthOnEnable) changeMouth(ToInt(MouthList::OpenYell));
}

void Battle_Potato_Script::changeMouth(int mouthNum) { rig->SwitchMouth(mouthNum); }

void Battle_Potato_Script::changeEyes(int eyeNum) {
  rig->SwitchLEye(eyeNum);
  // The wince is mirrored for the right eye; other numbers serve both eyes alike.
  rig->SwitchREye(eyeNum == ToInt(EyeList::WinceRight) ? ToInt(EyeList::WinceLeft) : eyeNum);
}

void Battle_Potato_Script::destroyIt() { object().Destroy(); }

void Battle_Potato_Script::sendNotification() {
  if (win || !AllowPlayerNotificationOfDefeat) return;
  Notify(Format("Your forces were crushed at {0}. {1} troops were lost.", lossLocation, storeTroopLoss),
         "Crushing Defeat", NotificationImages::Defeat);
}

Vec3 BrawlerOffset(const Hex_Info& province, BattleSide side) {
  const bool builtUp = province.city() || province.capital() || province.monument();
  return {side == BattleSide::Defender ? -0.5f : 0.5f, builtUp ? -0.8f : 0, -1};
}

Battle_Potato_Script& SpawnBrawler(Hex_Info& province, BattleSide side, Factions faction) {
  GameObject& object = Instantiate(BrawlerTemplate, province.object(), BrawlerOffset(province, side));
  Battle_Potato_Script& brawler = *object.GetComponent<Battle_Potato_Script>();
  // Defenders stand on the left, at -0.5, so they face right to meet the attackers at 0.5.
  brawler.rig->SetFacingRight(side == BattleSide::Defender);
  brawler.changeTaterType(faction);
  return brawler;
}

}  // namespace Kolvane
