#pragma once

#include <vector>

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "military/api/missiles.h"

namespace Kolvane {

// The queue and the stock live in MilitaryData, so there is nothing to save.
class Nuclear_Weaponry_Manager final : public IManageNuclearWeaponry, public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  void InitializeService() override;
  const Dictionary<WeaponryTypes, float>& WeaponDevelopCosts() const override;
  const Dictionary<WeaponryTypes, int>& WeaponDevelopTime() const override;
  Shared<AdvancedWeaponryQueueData> AddToProduction(WeaponryTypes BombType) override;
  void RemoveFromProduction(Shared<AdvancedWeaponryQueueData> RemovedWeapon) override;

  std::vector<Shared<AdvancedWeaponryQueueData>>& WeaponryInQueue() const;
  // Only the head of the queue advances.
  void OneSecondOfProduction();
};

}  // namespace Kolvane
