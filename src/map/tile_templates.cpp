/*
 * Builds the map's objects in code. The templates fill an object they are given: a tile, fog, a
 * reef, imagery or a monument. Two tables choose imagery and monuments by biome, and their
 * templates take their values when the table is made but run later, on the object then passed in.
 * A tile starts without ground or top pictures, and its Hex_Info holds the references through
 * which its parts are reached afterwards.
 */
#include "map/tile_templates.h"

#include "map/api/hex_info.h"
#include "map/api/map_layers.h"
#include "map/api/scene_components.h"
#include "map/flag_animation.h"
#include "map/gorsa_mountain.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/data/data_value.h"
#include "platform/render/hit_area.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

constexpr int kImageryVariants = 3;
// Neighbouring columns overlap by a quarter of a hexagon's width, so the width is the column step
// divided by 0.75: a step of 1.5 would mean a tile 2 wide.
constexpr Vec2 kTileSize{HexGrid::kColumnStep / 0.75f, HexGrid::kRowStep};
// Too little to see, but enough to draw the back before, and the cover after, what stands between them.
constexpr float kImageryLift = 0.002f;

SpriteRenderer& AddTerrain(GameObject& parent, std::string name, std::string picture, int order) {
  return parent.AddChild(std::move(name))
      .AddComponent<SpriteRenderer>(std::move(picture), order, SortingLayer::Background);
}

// The template runs after this call has returned, so it captures by copy. Of the tag only the
// pointer is copied, so the characters must outlive the template, as the constants passed here do.
Template Imagery(std::string picture, const char* tag, float lift) {
  return [=](GameObject& imagery) {
    imagery.SetName(tag);
    imagery.SetTag(tag);
    imagery.SetLocalPosition({0, lift});
    imagery.AddComponent<SpriteRenderer>(picture);
  };
}

Template MonumentTemplate(const DataValue& row) {
  // The row is read here, once, and not when the monument is placed. Only the tree and mountainous
  // keys have a fallback: an empty tree and the plain component.
  row.AllowOnly({"name", "picture", "tree", "mountainous"});
  return [name = row["name"].Text(), picture = row["picture"].Text(), tree = row["tree"].Text(""),
          mountainous = row["mountainous"].Bool(false)](GameObject& object) {
    object.SetName(name);
    object.AddComponent<SpriteRenderer>(picture);
    // Both branches meet in a Monument_Component reference, so GorsaMountainMonumentComponent must
    // derive from it, and the fields below are set alike for either.
    Monument_Component& monument =
        mountainous ? object.AddComponent<GorsaMountainMonumentComponent>() : object.AddComponent<Monument_Component>();
    monument.MonumentName = name;
    monument.MonumentDecisionTree = tree;
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
}

}  // namespace

Template BackImagery(std::string picture) { return Imagery(std::move(picture), kLandBackTag, kImageryLift); }

Template CoverImagery(std::string picture) { return Imagery(std::move(picture), kLandCoverTag, -kImageryLift); }

void TileTemplate(GameObject& tile) {
  auto& province = tile.AddComponent<Hex_Info>();
  tile.AddComponent<HitArea>(HitShape::Hexagon(kTileSize));
  province.flatRenderer = tile.AddComponent<SpriteRenderer>("map/flat", MapOrder::kFlatTile, SortingLayer::Background);
  province.flatRenderer->SetEnabled(false);

  province.bottomRenderer = AddTerrain(tile, "Bottom", "", MapOrder::kGround);
  province.topRenderer = AddSprite(tile, "Top", "");
  province.topRenderer->keptInSight = true;
  // The slot hangs under the top renderer's object, so it moves with it and cannot show while that
  // object is inactive.
  province.buildSlot = AddSprite(province.topRenderer->object(), "Build Slot", "").object();
  province.buildSlot->SetActive(false);

  GameObject& edges = tile.AddChild("Edges");
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    // The direction is both the index in factionEdges and the number in the picture's name, so the
    // pictures must be numbered in the grid's order of directions.
    province.factionEdges[direction] =
        AddTerrain(edges, "Edge", Format("map/edge_{0}", direction), MapOrder::kBorder).object();
  }

  GameObject& flagHolder = tile.AddChild("Flag Holder", {-0.86f, -0.42f});
  flagHolder.SetLocalScale(0.72f);
  province.flagObject = FlagAnimationComponent::AddTo(flagHolder);
}

void FogTemplate(GameObject& fog) {
  static const std::array<std::string, 3> kClouds{"map/fog", "map/fog_1", "map/fog_2"};
  fog.SetName("Fog");
  // Range must leave out its upper end here, as the list has indexes 0 to 2. A cloud added to the
  // list needs the 3 raised too.
  fog.AddComponent<SpriteRenderer>(kClouds[Random::Cosmetic().Range(0, 3)], 0, SortingLayer::Foreground);
  fog.AddComponent<CoordinatesComponent>();
  fog.AddComponent<FogFade_Component>();
}

void ReefTemplate(GameObject& reef) {
  reef.SetName(kReefName);
  reef.AddComponent<SpriteRenderer>("map/reef", MapOrder::kReef, SortingLayer::Background);
  AddTerrain(reef, "Beach", "map/beach", MapOrder::kBeach);
}

Hex_Gen::BiomeToPrefabDictionary BiomeImagery() {
  Hex_Gen::BiomeToPrefabDictionary table;
  for (Biomes biome : EnumValues<Biomes>()) {
    Hex_Gen::BiomeToPrefab& entry = table[biome];
    entry.bottomSprite = Format("map/ground/{0}", biome);
    // What an eruption or a bomb has cleared stays bare, also after a load.
    if (biome > Biomes::Desert) continue;
    // Backs and covers are pushed in step, so index 1 of both lists is variant 1 of the same
    // biome. The cut above compares enum values, so a biome placed after Desert gets a ground
    // picture and nothing else.
    for (int variant = 0; variant < kImageryVariants; ++variant) {
      entry.backPrefabs.push_back(BackImagery(Format("map/back/{0}_{1}", biome, variant)));
      entry.coverPrefabs.push_back(CoverImagery(Format("map/cover/{0}_{1}", biome, variant)));
    }
  }
  return table;
}

MonumentRegistryDictionary LoadMonuments() {
  MonumentRegistryDictionary registry;
  for (const DataValue& list : LoadToml("data/map/landmarks.toml").Items()) {
    // Indexing creates the entry, so a biome that the data does not list has none in the registry.
    MonumentRegristry& entry = registry[list.KeyAsEnum<Biomes>()];
    for (const DataValue& row : list.Items()) entry.MonumentTransformList.push_back(MonumentTemplate(row));
  }
  return registry;
}

void BuildSea(GameObject& parent, int mapWidth, int mapHeight) {
  constexpr int kMargin = 8;
  Generator& chance = Random::Cosmetic();
  GameObject& sea = parent.AddChild("Sea");
  // The margin is added on both sides: a 10 by 10 map is walked from -8 to 17 each way, 26 by 26
  // cells, and about one in four of those 676 gets a wave.
  for (int n = -kMargin; n < mapHeight + kMargin; ++n) {
    for (int c = -kMargin; c < mapWidth + kMargin; ++c) {
      if (chance.Range(0, 4) != 0) continue;
      // Turning an arm of fixed length puts each wave half a unit from its cell's centre, which
      // hides the regular grid.
      const Vec2 drift = Rotated({0.5f, 0}, chance.Range(0.f, 360.f));
      GameObject& wave = AddTerrain(sea, "Wave", "map/wave", MapOrder::kSea).object();
      wave.SetLocalPosition(Vec3(HexGrid::Centre(Hex_Coordinate(n, c)) + drift));
    }
  }
}

}  // namespace Kolvane
