/*
 * Lets the player pay potatoes for a point of happiness, at a price that follows the day, the
 * development and the current happiness. The menu-side tests and the purge itself share the same
 * price and conditions.
 */
#include "factions/big_spuder.h"

#include <cstdlib>

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "online/api/achievements.h"
#include "platform/base/numbers.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

// Across all campaigns.
void CountPurge() {
  constexpr const char* kKey = "total_ungood_taters";
  constexpr const char* kAchievement = "Goodbye, Ungood Taters!";
  const int purges = Preferences::GetInt(kKey) + 1;
  Preferences::SetInt(kKey, purges);
  ReportAchievementProgress(kAchievement, purges);
  // Tests for 100 or more, so a later purge asks for the unlock again.
  if (purges >= 100) UnlockAchievement(kAchievement);
}

class BigSpuderSystem final : public IBigSpuder, public DependsOn<IGameSaver> {
 public:
  int BigSpuderCostInt() const override {
    // On day 10 with development 2 the base is 825 + 150 = 975.
    const float base = static_cast<float>(75 * DataReference::Day() + 75) + 75 * GetData<BuildingData>().development;
    // The factor grows in whole steps for each full 100 points away from 60: it is 1 at 159 and 2
    // at 160.
    const int factor = std::abs((DataReference::Happiness() - 60) / 100) + 1;
    return ToInt(static_cast<double>(base) * factor);
  }

  void TerminateBadSpuds() override {
    if (!CanPurge()) return Sounds().PlayDenySound();
    // Charged before happiness rises, because happiness enters the price.
    DataReference::AddPlayerPotatoes(-BigSpuderCostInt());
    DataReference::AddHappiness(1);
    CountPurge();
  }
};

}  // namespace

bool CanAffordPurge() { return GetSystem<IBigSpuder>().BigSpuderCostInt() < DataReference::PlayerPotatoCount(); }

bool CanPurge() { return CanAffordPurge() && GetData<IntatergenceData>().BigSpuder; }

Shared<IBigSpuder> BigSpuderSystemContainer::CreateNewSystem() { return MakeShared<BigSpuderSystem>(); }

}  // namespace Kolvane
