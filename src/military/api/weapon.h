#pragma once

#include <string>

#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(BattlePotatoWeaponType, Slash, Thrust, Bludgeon, SlowGunfire, RapidGunfire);

// What a brawler holds, and how he swings it.
struct Weapon {
  BattlePotatoWeaponType WeaponType = BattlePotatoWeaponType::Slash;
  std::string WeaponImage;
  int Generation = 0;  // of the armies that carry it, 0 to 8
};

}  // namespace Kolvane
