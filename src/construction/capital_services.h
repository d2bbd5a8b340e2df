/*
 * Declares two services for the capital, one that upgrades it and one that taps it by itself, each
 * paired with its interface by a container.
 */
#pragma once

#include "construction/api/construction.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "map/api/hex_gen.h"
#include "map/api/tapping.h"

namespace Kolvane {

class UpgradeCapitalSystem final : public IUpgradeCapital, public DependsOn<IGameSaver, IHexGeneration> {
 public:
  void UpgradeCapital() override;
};

class UpgradeCapitalContainer final : public SystemContainer<IUpgradeCapital, UpgradeCapitalSystem> {};

// Taps the capital on behalf of the player's manufactories.
class IAutoTapping : public ISystemService {};

// Its interface adds no call of its own: InitializeService starts the check of the seconds, and
// the tapping runs from there.
class AutoTapFunctionality final : public IAutoTapping,
                                   public DependsOn<IGameSaver, IDayPassSystem, ICapitalTap, IHexGeneration> {
 public:
  void InitializeService() override;
};

class AutoTapSystemContainer final : public SystemContainer<IAutoTapping, AutoTapFunctionality> {};

}  // namespace Kolvane
