/*
 * Loads the relics, lets the player uncover them and adds the bonuses of a claimed one to the
 * Russet faction. An uncovered relic appears as a button on a province; the click removes the
 * marker and hands the relic over by its id. The id is the relic's place in `allRelicList`, so
 * that list must keep its order once the dictionary is filled. A relic leaves `availiableRelics`
 * when it is claimed, not when it is uncovered.
 */
#include "military/relics/relic_manager.h"
#include "core/api/data_handler.h"
#include "core/api/service_container.h"
#include "factions/api/faction_data.h"
#include "military/api/military_data.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/data/data_value.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

TroopCounts ReadPercentages(const DataValue& list) {
  // A relic may leave out a list and then has no such bonus, but a list of the wrong length is an
  // error.
  if (!list) return {};
  if (list.size() != 3) list.Fail("expected infantry, ranged and artillery");
  return {list.At(0).Int(), list.At(1).Int(), list.At(2).Int()};
}

}  // namespace

std::vector<Shared<Relic>> LoadRelics() {
  std::vector<Shared<Relic>> relics;
  for (const DataValue& row : LoadToml("data/military/relics.toml")["relic"].Items()) {
    row.AllowOnly({"name", "picture", "description", "effect", "unique", "attack", "health", "loot"});
    const TroopCounts attack = ReadPercentages(row["attack"]);
    const TroopCounts health = ReadPercentages(row["health"]);
    // The values are matched to the fields of Relic by position, and picture, name, description
    // and effect are all text. A swapped pair would still compile.
    relics.push_back(MakeShared<Relic>(Relic{row["picture"].Text(), row["name"].Text(), row["description"].Text(),
                                             row["effect"].Text(), row["unique"].Bool(false), attack[0], attack[1],
                                             attack[2], health[0], health[1], health[2], row["loot"].Int(0)}));
  }
  return relics;
}

void Relic_Manager::OnCreate() {
  for (int id = 0; id < Count(allRelicList); ++id) allRelicDict.Add(id, allRelicList[id]);
}

void Relic_Manager::uncoverRelic(GameObject& province) {
  if (availiableRelics.empty()) return Log::Info("No more relics availiable!");
  // The relic stays available until it is claimed, so the same one can be uncovered on two
  // provinces.
  const Shared<Relic> relic = Random::Pick(availiableRelics);
  Log::Info("You uncovered a {0}!", relic->relicName);
  Ref<Button> button;
  Ref<Relic_Dingler> marker;
  IconButton(relic->image, 120).Name("Relic").With<Relic_Dingler>().Into(marker).Into(button).InWorld().Build(province);
  // Relic and marker are captured by value, because the click comes long after this method has
  // returned.
  button->onClick.Connect(*this, [this, relic, marker] {
    OnRelicClick(*relic, *marker);
    giveRelic(IndexOf(allRelicList, relic));
  });
}

void Relic_Manager::OnRelicClick(const Relic& currentRelic, Relic_Dingler& marker) {
  marker.object().Destroy();
  Log::Info("You claimed a {0}!", currentRelic.relicName);
}

void Relic_Manager::giveRelic(int id) {
  const Shared<Relic> relic = allRelicDict.at(id);
  // Without this check a second marker for the same relic would add its bonuses again.
  if (Contains(relicInventory, relic)) return;
  relicInventory.push_back(relic);
  RemoveFirst(availiableRelics, relic);
  activateRelic(id);
}

void Relic_Manager::activateRelic(int id) {
  const Relic& relic = *allRelicDict.at(id);
  FactionData& russets = FactionOf(Factions::Russet);
  // Divided by 100.0 because the bonuses are integers: 15 becomes 0.15, while 15 / 100 would be 0.
  // Each call adds once more, so claims go through giveRelic.
  russets.infAP += relic.infantryAP / 100.0;
  russets.rangeAP += relic.rangedAP / 100.0;
  russets.artAP += relic.artilleryAP / 100.0;
  russets.infHP += relic.infantryHP / 100.0;
  russets.rangeHP += relic.rangedHP / 100.0;
  russets.artHP += relic.artilleryHP / 100.0;
  GetData<MilitaryData>().looting += relic.lootAmount;
}

void InstallRelics(GameObject& scene) {
  auto& manager = AddObjectWith<Relic_Manager>(scene);
  // Both lists share the same relic objects, so one picked from the available ones is found again
  // in the full list.
  manager.availiableRelics = manager.allRelicList = LoadRelics();
}

}  // namespace Kolvane
