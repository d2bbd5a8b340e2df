/*
 * Finds a landmark by searching all land for a monument province with the given name, and builds
 * the other helpers on that search. A missing landmark gives an empty result, which they turn into
 * no land or no action, so callers may use them freely after a landmark has ended.
 */
#include "events/landmarks/landmark_event.h"

#include "core/api/extension_methods.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "map/api/monument_component.h"

namespace Kolvane {

Ref<Hex_Info> LandmarkProvince(std::string_view name) {
  // The name alone isn't enough: a province that keeps its name after losing its monument no
  // longer counts.
  return FirstProvinceWhere(AllLand(),
                            [name](const Hex_Info& land) { return land.monument() && land.provinceName() == name; });
}

ProvinceList LandAroundLandmark(std::string_view name) {
  const Ref<Hex_Info> province = LandmarkProvince(name);
  return province ? Extension_Methods::FindSurroundingLand(*province) : ProvinceList();
}

void AddModifierAroundLandmark(std::string_view landmark, const std::string& name, ModifierImages image,
                               const ProvinceEffects& effects) {
  for (const Ref<Hex_Info>& province : LandAroundLandmark(landmark))
    AddProvinceModifier(*province, name, image, effects);
}

void EndLandmark(std::string_view name) {
  if (const Ref<Hex_Info> province = LandmarkProvince(name)) Monument_Component::On(*province)->RemoveMonument();
}

}  // namespace Kolvane
