#pragma once

#include "core/api/service.h"
#include "military/api/weaponry_types.h"
#include "platform/base/dictionary.h"
#include "platform/base/shared.h"

namespace Kolvane {

class Hex_Info;
struct AdvancedWeaponryQueueData;

// Produces advanced weapons, one at a time, for development capacity.
class IManageNuclearWeaponry : public ISystemService {
 public:
  virtual const Dictionary<WeaponryTypes, float>& WeaponDevelopCosts() const = 0;
  // In game seconds.
  virtual const Dictionary<WeaponryTypes, int>& WeaponDevelopTime() const = 0;
  // Pays without asking whether the player can afford it.
  virtual Shared<AdvancedWeaponryQueueData> AddToProduction(WeaponryTypes BombType) = 0;
  // Refunds the order in full.
  virtual void RemoveFromProduction(Shared<AdvancedWeaponryQueueData> RemovedWeapon) = 0;
};

// Aims and fires advanced weapons.
class IManageMissiles : public ISystemService {
 public:
  // Fires the kind last chosen for targeting. It lands half a second later, and only then leaves the player's stock.
  virtual void FireMissile(Hex_Info& target) = 0;
  // What a tap on a province does in target mode.
  virtual void SelectTarget(Hex_Info& target) = 0;
  virtual void FireMissileAtSelectedTarget() = 0;
  virtual void SetMissileTargetMode(bool enabled, WeaponryTypes weaponType) = 0;
  virtual bool GetMissileTargetMode() const = 0;
  virtual void CancelMissileFire() = 0;
};

}  // namespace Kolvane
