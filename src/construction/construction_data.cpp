/*
 * Gathers the pictures, templates, names and times that construction draws on, and works out what
 * a building costs in development. The constructor makes the picture paths from numbered patterns
 * and reads names and times from a TOML file, one table for each building family. The cost starts
 * from the gap between the development a building type stands for and what the province already
 * has, and the reductions are then taken off.
 */
#include "construction/construction_data.h"

#include "construction/api/building_data.h"
#include "construction/chopping.h"
#include "construction/collection_pop_up.h"
#include "construction/colonization.h"
#include "construction/scenery.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

constexpr int kCapitalPictures = 4;

std::vector<std::string> NumberedPictures(std::string_view pattern, int count) {
  std::vector<std::string> pictures;
  // Numbers start at 0, so a count of 4 gives the pictures 0 to 3.
  for (int number = 0; number < count; ++number) pictures.push_back(Format(pattern, number));
  return pictures;
}

std::vector<Template> Covers(std::string_view folder, Biomes biome, int count) {
  std::vector<Template> covers;
  for (int variant = 0; variant < count; ++variant) {
    covers.push_back(CoverImagery(Format("map/{0}/{1}_{2}", folder, biome, variant)));
  }
  return covers;
}

std::vector<Template> PlainLand(Biomes biome) { return Covers("cover", biome, 3); }
std::vector<Template> ClearedLand(Biomes biome) { return Covers("cleared", biome, 2); }

BuildingTypeStaticData ReadFamily(const DataValue& family) {
  family.AllowOnly({"names", "seconds"});
  // The sizes are checked before the copies, which write through plain iterators and don't look
  // whether there is room.
  if (family["names"].size() != kBuildingLevels || family["seconds"].size() != kBuildingLevels) {
    family.Fail("expected a name and a time for each of the four levels");
  }
  BuildingTypeStaticData data;
  std::ranges::copy(family["names"].Texts(), data.BuildingName.begin());
  std::ranges::copy(family["seconds"].Ints(), data.ConstructionTime.begin());
  return data;
}

}  // namespace

// Building types run from 1 but pictures are numbered from 0, so one more picture than there are
// types is needed to give the highest type its own number.
ConstructionData::ConstructionData()
    : Buildings_(NumberedPictures("buildings/{0}", kBuildingTypes + 1)),
      Capitals_(NumberedPictures("map/capitals/{0}", kCapitalPictures)),
      ForestNormal_(PlainLand(Biomes::Forest)),
      ForestCover_(ClearedLand(Biomes::Forest)),
      DesertNormal_(PlainLand(Biomes::Desert)),
      DesertCover_(ClearedLand(Biomes::Desert)),
      JungleNormal_(PlainLand(Biomes::Jungle)),
      JungleCover_(ClearedLand(Biomes::Jungle)),
      GrassNormal_(PlainLand(Biomes::Grasslands)),
      GrassCover_(ClearedLand(Biomes::Grasslands)),
      LockSprite_("icons/lock"),
      Construction_(ScaffoldTemplate),
      Dust_(DustTemplate),
      Chopper_(ChopperTemplate),
      Colonizer_(ColonizerTemplate),
      FarmDinglerPrefab_(FarmPopUpTemplate),
      TatoExplosion_(PotatoBurstTemplate),
      ResearchDinglerPrefab_(ResearchPopUpTemplate),
      ShieldParticles_(RisingIconsTemplate("icons/shield")),
      AdminParticles_(RisingIconsTemplate("icons/quill")),
      CourthouseParticles_(RisingIconsTemplate("icons/scales")),
      CompostDinglerPrefab_(CompostPopUpTemplate) {
  const DataValue families = LoadToml("data/buildings.toml");
  for (BuildingFamily family : EnumValues<BuildingFamily>()) {
    // The order of the enum is the order of this list. FillPlayerBuildTimes copies it family by
    // family, so the player's times line up with it.
    BuildingStaticData_.push_back(ReadFamily(families[EnumName(family)]));
  }
}

float DevelopmentCostProcessor::developmentCost(Hex_Info& buildProvince, BuildingData& buildData) const {
  const int standing = buildProvince.building();
  // The next level is one type above the standing one: a type 2 that can still grow is priced as
  // type 3. At the last level there is nothing left to buy, and the cost is 0.
  return IsFullyUpgraded(standing) ? 0 : developmentCost(buildProvince, buildData, standing + 1);
}

float DevelopmentCostProcessor::developmentCost(Hex_Info& buildProvince, BuildingData& buildData,
                                                int nextBuildingNum) const {
  auto reduction = static_cast<float>(buildData.devReduction);
  for (double amount : buildProvince.AmountsOf(HexModifierEffects::DevelopmentEfficiency)) {
    reduction += static_cast<float>(amount);
  }
  const float full = newDevelopment(nextBuildingNum, buildProvince, buildData);
  return full - std::min(reduction, 1.0f) * full;
}

// A type that stands for 30 costs 18 on a province with a development of 12, and nothing on one
// that already has 30.
float DevelopmentCostProcessor::newDevelopment(int type, const Hex_Info& localBuildTarget, BuildingData& buildData) {
  return buildData.DevelopmentCost(type) - localBuildTarget.development();
}

}  // namespace Kolvane
