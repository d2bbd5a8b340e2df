/*
 * Dresses a province for construction: the picture in its build slot, the land cover around it,
 * the scaffold and the short particle effects. Covers are chosen by biome, from one list for land
 * with a building and another for land without. The effect templates share MakeBurst, which makes
 * each burst remove itself.
 */
#include "construction/scenery.h"

#include "construction/chopping.h"
#include "construction/construction_data.h"
#include "map/api/hex_info.h"
#include "map/api/large_time_dingler.h"
#include "map/api/scene_components.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

// Longer than the longest particle life used here, 1.7 seconds, so no particle is cut off before
// its time is up.
constexpr int kEffectSeconds = 2;

struct LandCovers {
  const std::vector<Template>& plain;
  const std::vector<Template>& built;
};

// A biome without covers gives nullopt, which both callers turn into a null cover.
std::optional<LandCovers> CoversOf(Biomes biome) {
  const IStoreConstructionPrefabs& prefabs = ConstructionPrefabs();
  switch (biome) {
    case Biomes::Forest:
      return LandCovers{prefabs.forestNormal(), prefabs.forestCover()};
    case Biomes::Grasslands:
      return LandCovers{prefabs.grassNormal(), prefabs.grassCover()};
    case Biomes::Jungle:
      return LandCovers{prefabs.jungleNormal(), prefabs.jungleCover()};
    case Biomes::Desert:
      return LandCovers{prefabs.desertNormal(), prefabs.desertCover()};
    default:
      return std::nullopt;
  }
}

void MakeBurst(GameObject& object, std::string name, ParticleStyle style) {
  object.SetName(std::move(name));
  object.AddComponent<ParticleEmitter>(std::move(style)).sortingLayer = SortingLayer::Effects;
  object.AddComponent<Destroy_Component>().secondsDelay = kEffectSeconds;
}

}  // namespace

void ShowBuilding(Hex_Info& province, int type) {
  // Switches the slot on too, so that a slot that was hidden shows the new picture.
  province.buildSlot->SetActive(true);
  province.buildSlot->GetComponent<SpriteRenderer>()->SetPicture(ConstructionPrefabs().buildings().at(type));
}

void LayBuildingCover(Hex_Info& province) {
  const std::optional<LandCovers> covers = CoversOf(province.Biome());
  province.SetCoverImagery(covers ? Random::Pick(covers->built) : nullptr);
}

void LayPlainCover(Hex_Info& province) {
  // Asked first because CoversOf also knows Jungle and would put uncut growth back on cleared
  // land.
  if (province.Biome() == Biomes::Jungle && province.chopped()) {
    province.SetCoverImagery(Chopper_Component::coverChoppedObjects().front());
  } else if (const std::optional<LandCovers> covers = CoversOf(province.Biome())) {
    // The last one grows only on untouched land.
    province.SetCoverImagery(covers->plain.at(Random::Range(0, Count(covers->plain) - 1)));
  } else {
    province.SetCoverImagery(nullptr);
    Log::Info("There was a problem with newCover.");
  }
}

void ScaffoldTemplate(GameObject& scaffold) {
  scaffold.SetName("Scaffold");
  AddSprite(scaffold, "Poles", "buildings/scaffold", 0, {0, -0.001f});
  AddWorker(scaffold, "builder", {-0.62f, -0.72f});
  Instantiate(LargeTimerTemplate<>, scaffold);
}

void DustTemplate(GameObject& dust) {
  MakeBurst(dust, "Dust",
            {.picture = "effects/dust",
             .burst = 16,
             .area = {1.3f, 0.6f},
             .seconds = {0.6f, 1.1f},
             .speed = {0.4f, 1.1f},
             .width = {0.4f, 0.7f},
             .growth = 1.7f,
             .rotation = {0, 360}});
}

void PotatoBurstTemplate(GameObject& burst) {
  // Directions spread 35 degrees to each side of 90, straight up. At the top speed of 3.6 against
  // a pull of 7, a potato peaks after about 0.5 seconds, before even the shortest life of 0.7
  // ends, so each one is seen to fall.
  MakeBurst(burst, "Potato Burst",
            {.picture = "icons/potato",
             .burst = 9,
             .seconds = {0.7f, 1},
             .speed = {2.2f, 3.6f},
             .direction = {55, 125},
             .gravity = {0, -7},
             .width = {0.3f, 0.45f},
             .rotation = {0, 360},
             .spin = {-240, 240}});
}

Template RisingIconsTemplate(std::string icon) {
  // The icon is captured by value because the template runs after this function has returned.
  return [icon](GameObject& icons) {
    MakeBurst(icons, "Rising Icons",
              {.picture = icon,
               .burst = 4,
               .area = {1.4f, 0.9f},
               .seconds = {1.1f, 1.7f},
               .speed = {0.4f, 0.8f},
               .direction = {90},
               .width = {0.35f, 0.55f}});
  };
}

}  // namespace Kolvane
