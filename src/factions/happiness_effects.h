#pragma once

#include "core/api/service_container.h"
#include "factions/api/happiness.h"
#include "platform/base/signal.h"

namespace Kolvane {

// At this happiness the troops and the sacrifice are as they would be without it. Each point above or below counts.
inline constexpr int kNeutralHappiness = 75;
inline constexpr double kTroopBonusPerHappiness = 0.004;
inline constexpr double kSacrificePerHappiness = -0.005;

// What a range of happiness does to rebels.
struct HappinessBand {
  int above;
  float rebellionSize;
  int unrest;  // daily salt for the faction that most of the player's provinces are loyal to
};
HappinessBand BandOfHappiness(int happiness);

class HappinessEffectContainer final : public SystemContainer<IHappinessEffects> {
  Shared<IHappinessEffects> CreateNewSystem() override;
  void OnFrame() override { updateEvent_.Emit(); }

  Signal<> updateEvent_;
};

}  // namespace Kolvane
