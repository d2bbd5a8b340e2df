#pragma once

#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/map_list.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "support/campaign_test.h"

namespace Kolvane {

// The player holds the six provinces around the capital, as plain grassland. Plots 0 and 4 touch.
class ConstructionTest : public CampaignTest {
 protected:
  using enum BuildingFamily;

  void SetUp() override {
    CampaignTest::SetUp();
    for (int index = 0; index < 6; ++index) {
      Plot(index).FactionChange(Factions::Russet);
      Plot(index).SetKnownOnMap(true);
      Plot(index).SetBiome(Biomes::Grasslands);
      Plot(index).modifierList().clear();
    }
    Data().devCap = 50;
    PassSeconds(3);
  }

  static Hex_Info& Plot(int index) {
    auto ring = Extension_Methods::FindSurroundingLand(CapitalProvince());
    if (CapitalProvince().c() % 2 != 0) std::swap(ring.at(0), ring.at(1));  // the odd columns lean the other way
    return *ring.at(index);
  }
  static BuildingData& Data() { return GetData<BuildingData>(); }
  static BuildingCountClass& Counts(Factions faction = Factions::Russet) { return FactionOf(faction).BuildingCount; }
  static int Potatoes() { return DataReference::PlayerPotatoCount(); }

  static void Order(Hex_Info& province, BuildingFamily family, int level) {
    GetSystem<IManageConstruction>().BuildConfirmation(BuildingType(family, level), province);
  }

  // Lets the running construction end with the next second.
  void Finish(Hex_Info& province) {
    province.TryGetBuilding()->TimeLeft()->SetTotalSeconds(0);
    PassSeconds(1);
  }

  // Orders and finishes every level up to this one.
  void Build(Hex_Info& province, BuildingFamily family, int level) {
    for (int next = LevelOfBuilding(province.building()) + 1; next <= level; ++next) {
      Order(province, family, next);
      Finish(province);
    }
  }

  static ResourceCollectionBuilding& Collector(const Hex_Info& province) {
    return *province.TryGetBuilding().As<ResourceCollectionBuilding>();
  }

  // The potatoes that its next collection pays.
  static int Harvest(const Hex_Info& province) {
    Collector(province).resourceData->SetTotalSeconds(0);
    const int before = Potatoes();
    Collector(province).CollectResource();
    return Potatoes() - before;
  }

  void OpenMenuOn(const Hex_Info& province) {
    AnswerPopups(game);
    TapCell(game, province);
    game.Tap("Build");
  }
};

}  // namespace Kolvane
