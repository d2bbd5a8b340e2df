/*
 * Keeps the raided provinces behind the alert button: each update rebuilds the list, and each tap
 * pans the camera to the next one, going round.
 */
#include "notifications/api/raid_alert.h"

#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/touch_camera.h"
#include "notifications/api/reminders.h"
#include "platform/base/containers.h"

namespace Kolvane {

void RaidNotificationButton::UpdateObject(const std::vector<Hex_Coordinate>& raidCoordList) {
  beingRaidedProvinces_.clear();
  for (const Hex_Coordinate& cell : raidCoordList) {
    beingRaidedProvinces_.push_back(GetSystem<IMapList>().ReturnCoordObject(cell));
  }
  object().SetActive(!raidCoordList.empty());
  reminderComponent->ChangeReminderText(Count(raidCoordList));
}

void RaidNotificationButton::PanToNextRaid() {
  if (beingRaidedProvinces_.empty()) return;
  // Updates do not reset the counter, so it can also lie beyond a list that has shrunk: at 4 with
  // two provinces left, it starts again from 0.
  if (panCount_ >= Count(beingRaidedProvinces_)) panCount_ = 0;
  // The counter moves on even when the entry is null, so the next tap tries the following
  // province.
  if (const Ref<Hex_Info> province = beingRaidedProvinces_[panCount_++]) {
    TouchCamera::Main().PanToLocation(province->object());
  }
}

}  // namespace Kolvane
