/*
 * Raises the capital's level and picture, and taps the capital on behalf of manufactories. The
 * tapping runs from a check of the seconds, started when the service is initialized, which
 * compares the clock with one period for each building level.
 */
#include "construction/capital_services.h"

#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

// The seconds between the taps of a manufactory, by level.
constexpr std::array<int, kBuildingLevels> kTapPeriods = {15, 6, 3, 1};

SpriteRenderer& CapitalTop() { return *GetSystem<IHexGeneration>().CapitalHexInfo()->topRenderer; }

class AutoTapSecondCheck final : public SecondCheck {
 public:
  // Several levels can fall due in the same second, and each then taps by its own count. At second
  // 6 the periods 6, 3 and 1 divide evenly and 15 does not, so the last three levels tap; at
  // second 30 all four do.
  void DoCheck() override {
    const int second = GetSystem<IDayPassSystem>().SecondsSinceStart();
    for (int level = 0; level < kBuildingLevels; ++level) {
      if (second % kTapPeriods[level] == 0) Tap(GetData<WorldData>().AdministrationTapBonus.at(level));
    }
  }

 private:
  static void Tap(int times) {
    for (int tap = 0; tap < times; ++tap) {
      --GetData<WorldData>().currentSecondTaps;  // so that it uses none of the player's taps of this second
      GetSystem<ICapitalTap>().TapCapital(CapitalTop().object());
    }
  }
};

}  // namespace

// The level is raised first and then serves as the index of the picture. There are four pictures,
// 0 to 3, and at() throws for a level above 3.
void UpgradeCapitalSystem::UpgradeCapital() {
  const int level = ++GetData<BuildingData>().capitalLevel;
  CapitalTop().SetPicture(ConstructionPrefabs().capitals().at(level));
}

void AutoTapFunctionality::InitializeService() { StartCheck<AutoTapSecondCheck>(); }

}  // namespace Kolvane
