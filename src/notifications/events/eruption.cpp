/*
 * Turns one free province into a volcano in timed steps and then starts the decision tree about
 * its aftermath. FireVolcano sets VolcanoFired, claims the crater and stores it as VolcanoTile
 * before the first wait; the explosion, the new ground and the monument come after it. A campaign
 * loaded between those points has the flag and the tile but no volcano monument, and from that
 * EruptionFinisher knows that it must still raise the volcano.
 */
#include "notifications/events/eruption.h"

#include <algorithm>

#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/monument_data.h"
#include "map/api/touch_camera.h"
#include "military/api/military_values.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_system.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr const char* VOLCANO_NAME = "Mt. Villeta";
constexpr const char* kAftermathTree = "Volcano End Event Tree";
constexpr std::size_t kScorchedNeighbours = 4;

// Empty when no province will do, which a map crowded with cities, landmarks and building sites can bring about.
Ref<Hex_Info> PickCrater() {
  ProvinceList sites = AllLand();
  std::erase_if(sites, [](const Ref<Hex_Info>& province) {
    return province->capital() || province->city() || province->construction() || province->monument();
  });
  // The test keeps Pick away from an empty list.
  return sites.empty() ? nullptr : Random::Pick(sites);
}

void AddVolcanicModifier(Hex_Info& province) {
  AddProvinceModifier(province, "Volcanic", ModifierImages::Volcanic, {{HexModifierEffects::AttackHP, -0.15}});
}

void ClaimForVolcano(Hex_Info& crater) {
  crater.SetProvinceName(VOLCANO_NAME);
  AddVolcanicModifier(crater);
  AddProvinceModifier(crater, "Legendary", ModifierImages::Legendary, {{HexModifierEffects::NoBuild, 0}});
  // Only a crater outside the player's hands brings its occupier this modifier.
  if (!crater.IsPlayers()) {
    AddFactionModifier(crater.occupation(), "Seeker of Fire", ModifierImages::Volcanic,
                       {{FactionModifierEffects::SaltinessGain, 1}});
  }
  crater.TryRemoveBuilding();
  crater.SetKnownOnMap(true);
  crater.DiscoverMapRadius();
  Hex_Gen::Instance().VolcanoTile = crater;
}

// The old biome decides which modifier goes, so the ground changes last. With ChangeGround first,
// the three tests would no longer see the biome that the province had.
void Scorch(Hex_Info& province) {
  province.DestroyImagery();
  if (province.Biome() == Biomes::Grasslands) province.RemoveModifier("Lush", true);
  if (province.Biome() == Biomes::Jungle) province.RemoveModifier("Overgrowth", true);
  if (province.Biome() == Biomes::Desert) province.RemoveModifier("Dry", true);
  AddVolcanicModifier(province);
  province.ChangeGround(Biomes::Volcano);
}

void RaiseVolcano(Hex_Info& crater) {
  crater.ChangeGround(Biomes::Volcano);
  Hex_Gen::Instance().PlaceMonument(crater, Biomes::Volcano, 0);
  ProvinceList neighbours = Extension_Methods::FindSurroundingLand(crater);
  // Keeps the first four at most: of six neighbours two are spared, while a crater with two land
  // neighbours scorches both. Without the minimum, resize would pad a short list with null entries
  // that the loop then dereferences.
  neighbours.resize(std::min(neighbours.size(), kScorchedNeighbours));
  for (const Ref<Hex_Info>& neighbour : neighbours) Scorch(*neighbour);
}

bool VolcanoStands() {
  return std::ranges::any_of(GetData<MapData>().MonumentList, [](const Shared<MonumentData>& monument) {
    return monument->MonumentType == Biomes::Volcano;
  });
}

IManageNotificationTrees& Trees() { return GetSystem<INotificationSystem>().NotifyTreeManager(); }

}  // namespace

// The waits add up to 8.1 seconds, and the crater is held by a local Ref throughout. The flag is
// set before a crater is sought, so it is also set when none is found.
Routine FireVolcano() {
  GetData<WorldData>().VolcanoFired = true;
  const Ref<Hex_Info> crater = PickCrater();
  if (!crater) {
    Log::Warning("No province can take the volcano, so there is no eruption in this campaign.");
    co_return;
  }
  // Recorded now, so that a campaign saved before the last wait is over still goes on to the crusade.
  const DecisionGraph* aftermath = DecisionTrees::Find(kAftermathTree);
  if (aftermath) Trees().ReferenceNewDecisionTree(*aftermath);
  ClaimForVolcano(*crater);
  TouchCamera::Main().GlideTo(crater->object());
  co_await Seconds(3);

  GetProcessor<IStoreMilitaryValues>().LargeRadialExplosion(crater->object().position());
  co_await Seconds(0.1f);

  RaiseVolcano(*crater);
  co_await Seconds(5);

  if (aftermath) {
    Trees().StartDecisionTree(*aftermath);
  } else {
    Log::Error("The volcano event couldn't start because it could not load the volcano event!");
  }
}

void EruptionFinisher::InitializeService() {
  const Ref<Hex_Info> crater = Hex_Gen::Instance().VolcanoTile;
  // All three are needed: the eruption began, it found a crater, and no volcano monument stands
  // yet. The last one keeps a finished volcano from being raised and its neighbours scorched again
  // at every load.
  if (GetData<WorldData>().VolcanoFired && crater && !VolcanoStands()) RaiseVolcano(*crater);
}

}  // namespace Kolvane
