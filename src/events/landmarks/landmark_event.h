#pragma once

#include <string_view>

#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {

// A step in a landmark's story. It comes some seconds after the conquest or the last choice, and leaves the pulse
// alone.
class LandmarkEvent : public FollowUpEvent {
 public:
  void NotificationResult(int) override {}

 protected:
  LandmarkEvent(std::string title, int seconds) : FollowUpEvent(std::move(title), seconds) {}
};

// Landmarks go by their names in assets/data/map/landmarks.toml. One that has ended, or never stood, has no province
// and no surroundings.
Ref<Hex_Info> LandmarkProvince(std::string_view name);
ProvinceList LandAroundLandmark(std::string_view name);
void AddModifierAroundLandmark(std::string_view landmark, const std::string& name, ModifierImages image,
                               const ProvinceEffects& effects);
void EndLandmark(std::string_view name);

}  // namespace Kolvane
