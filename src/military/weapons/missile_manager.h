#pragma once

#include <vector>

#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "military/api/missiles.h"
#include "platform/scene/routine.h"

namespace Kolvane {

class MenuBase;

class MissileSystemContainer final : public SystemContainer<IManageMissiles> {
 public:
  void FireMissileAtSelectedTarget() { ReturnService().FireMissileAtSelectedTarget(); }

  Ref<GameObject> MissileMoverObject;      // the parent of the flying weapons
  Ref<GameObject> MissileSelectionObject;  // the marker on the target
  Ref<GameObject> targetingBar;            // the fire and cancel buttons
  Ref<MenuBase> MilitaryMenu;

 private:
  Shared<IManageMissiles> CreateNewSystem() override;
};

class Missile_Manager final : public IManageMissiles, public DependsOn<IGameSaver> {
 public:
  // The share of a garrison that survives a bomb or an antimatter missile.
  static constexpr double NEW_TROOPS_POTOMIC_BOMB_PERCENTAGE = 0.1;

  explicit Missile_Manager(MissileSystemContainer& container) : container_(container) {}

  void FireMissile(Hex_Info& target) override;
  void SelectTarget(Hex_Info& target) override;
  void FireMissileAtSelectedTarget() override;
  void SetMissileTargetMode(bool enabled, WeaponryTypes weaponType) override;
  bool GetMissileTargetMode() const override { return MissileTargetMode_; }
  void CancelMissileFire() override;

 private:
  Routine Strike(Ref<Hex_Info> target, WeaponryTypes type);

  MissileSystemContainer& container_;
  std::vector<Ref<Hex_Info>> Queue_;  // the strikes under way
  Ref<Hex_Info> LocalTarget_;
  bool MissileTargetMode_ = false;
  WeaponryTypes WeaponryType_ = WeaponryTypes::PotomicBomb;
};

void InstallMissiles(GameObject& scene, MenuBase& militaryMenu);

}  // namespace Kolvane
