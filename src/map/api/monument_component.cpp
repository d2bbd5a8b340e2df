/*
 * Carries a monument through discovery, conquest and removal. Discovery pays its bonuses at once,
 * while conquest arms the story's decision tree and marks this in the saved record, which is found
 * by the monument's name. Removal undoes the record, the modifier and the province's monument
 * flag, then destroys the object itself.
 */
#include "map/api/monument_component.h"

#include "ai/api/intatergence_data.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/map_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/monument_data.h"
#include "notifications/api/notify.h"
#include "platform/base/containers.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

// Absent when the save has none.
Shared<MonumentData> RecordOf(const std::string& name) {
  for (const Shared<MonumentData>& record : GetData<MapData>().MonumentList) {
    if (record->MonumentName == name) return record;
  }
  return nullptr;
}

}  // namespace

Ref<Monument_Component> Monument_Component::On(const Hex_Info& province) {
  return province.object().GetComponentInChildren<Monument_Component>();
}

Hex_Info& Monument_Component::province() const { return *object().GetComponentInParent<Hex_Info>(); }

void Monument_Component::DiscoverMonument() { StartRoutine(Discovery()); }

Routine Monument_Component::Discovery() {
  co_await EndOfFrame();
  std::string text = "You found " + MonumentName + "! <color=green>+2 Happiness Regen Cap</color>";
  GetData<HappinessData>().happinessRegenLimit += 2;
  if (GetData<IntatergenceData>().Landmarks) {
    GetData<FactionOverarchingData>().addAllAttack(Factions::Russet, 0.02);
    text += " and <color=green>+2% AP</color>";
  }
  // Only the notice is held back, as the bonuses above are already granted: on day 0, second 59 is
  // silent and second 58 notifies.
  const bool seenFromTheStart = DataReference::Day() == 0 && DataReference::Sec() > 58;
  if (!seenFromTheStart) Notify(text + ".", MonumentName, NotificationImages::Development);
}

void Monument_Component::ConquerMonument() {
  const Shared<MonumentData> record = RecordOf(MonumentName);
  if (record->eventCreated) return;
  // Set even when there is no tree to arm. It lives in the saved record, so retaking the province
  // after a reload does not start the story again.
  record->eventCreated = true;
  if (!MonumentDecisionTree.empty()) ArmTree(MonumentDecisionTree);
}

void Monument_Component::RemoveMonument() {
  RemoveFirst(GetData<MapData>().MonumentList, RecordOf(MonumentName));
  Hex_Info& land = province();
  land.RemoveModifier("Legendary", true);
  land.SetMonument(false);
  land.SetProvinceName("Remains of " + land.provinceName());
  Hex_Gen::Instance().Decorate(land);
  land.topRenderer->object().SetActive(true);
  // Comes last because province() is found through this object's parents.
  object().Destroy();
}

}  // namespace Kolvane
