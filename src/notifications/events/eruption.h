#pragma once

#include "core/api/game_saver.h"
#include "core/api/service.h"
#include "map/api/hex_gen.h"
#include "platform/scene/routine.h"

namespace Kolvane {

// Turns a random province into the volcano, before the player's eyes, and then shows what the realm makes of it.
Routine FireVolcano();

// Completes the volcano of a campaign that was saved during the eruption.
class IFinishEruption : public ISystemService {};
class EruptionFinisher final : public IFinishEruption, public DependsOn<IGameSaver, IHexGeneration> {
 public:
  void InitializeService() override;
};

}  // namespace Kolvane
