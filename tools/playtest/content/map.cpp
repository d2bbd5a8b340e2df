/*
 * Checks the map's content: landmarks for each biome, the city and flag pictures of factions, and
 * the list of province names.
 */
#include <set>

#include "map/flag_animation.h"
#include "map/generation/province_names.h"
#include "map/tile_templates.h"
#include "notifications/api/decision_graph.h"
#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

void CheckLandmarks(Driver&) {
  const MonumentRegistryDictionary registry = LoadMonuments();
  for (Biomes biome : EnumValues<Biomes>()) {
    if (!registry.contains(biome)) Log::Error("There is no landmark for {0}.", biome);
  }
  // One set serves all the lists, so a name used twice is found even when the two landmarks are in
  // different lists.
  std::set<std::string> names;
  for (const DataValue& list : LoadToml("data/map/landmarks.toml").Items()) {
    for (const DataValue& row : list.Items()) {
      if (!names.insert(row["name"].Text()).second) row["name"].Fail("another landmark has this name");
      CheckPicture(row["picture"].Text(), row.Where());
      // A row may leave out its tree; only a name that is given has to be found.
      if (row["tree"] && !DecisionTrees::Find(row["tree"].Text())) Log::Error("{0}: no such tree", row["tree"].Where());
    }
  }
}

void CheckFactionPictures(Driver&) {
  for (Factions faction : EnumValues<Factions>()) {
    // This relies on the order of the enumeration: values after Russet are skipped, except
    // Blighted. A faction added after Russet would go unchecked.
    if (faction > Factions::Russet && faction != Factions::Blighted) continue;
    CheckPicture(Hex_Gen::CityPicture(faction), "the cities");
    for (int frame = 0; frame < FlagAnimationComponent::kFrames; ++frame) {
      CheckPicture(FlagPicture(faction, frame), "the flags");
    }
  }
  CheckPicture(Hex_Gen::whiteCitadel, "the cities");
}

const Register<ContentCheck> kLandmarks({"map-landmarks", CheckLandmarks});
const Register<ContentCheck> kPictures({"map-faction-pictures", CheckFactionPictures});
// Loading the names is the whole check, so it finds just what Load itself reports.
const Register<ContentCheck> kNames({"map-province-names", [](Driver&) { ProvinceNames::Load(); }});

}  // namespace
}  // namespace Kolvane
