#pragma once

#include <vector>

#include "core/api/menu_manager.h"
#include "map/api/hex_coordinate.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Hex_Info;
class Reminder_Component;

// The button that counts the player's raided provinces and takes the camera to each in turn. The game scene has one:
// Scenes::FindComponent<RaidNotificationButton>().
class RaidNotificationButton : public Component, public IUpdateable<const std::vector<Hex_Coordinate>&> {
 public:
  // Takes every raided province, whenever a raid starts or ends.
  void UpdateObject(const std::vector<Hex_Coordinate>& raidCoordList) override;
  void PanToNextRaid();

  Ref<Reminder_Component> reminderComponent;

 private:
  std::vector<Ref<Hex_Info>> beingRaidedProvinces_;
  int panCount_ = 0;
};

}  // namespace Kolvane
