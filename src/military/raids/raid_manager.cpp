/*
 * Keeps the raids under way, places their markers and tells the alert button where they are. New
 * raids and bare records both enter through InitiateTimer, which sets up the marker and lists it.
 * The alert is refreshed whenever that list gains or loses a raid. The records are saved to
 * RaidStorage and loaded from there in a continued campaign.
 */
#include "military/raids/raid_manager.h"
#include "core/api/all_save_classes.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/map_list.h"
#include "military/ui/map_markers.h"
#include "notifications/api/raid_alert.h"
#include "platform/scene/scenes.h"

namespace Kolvane {

void RaidManager::InitializeService() {
  // Looked up before saved raids are loaded, because RefreshAlert does nothing without the button.
  notificationButton_ = Scenes::FindComponent<RaidNotificationButton>();
  SynchonizeWithDayTimer();
  if (IsContinuedCampaign()) LoadTimers(GetData<MilitaryData>().RaidStorage);
}

void RaidManager::InitiateTimer(Shared<RaidClass> record) {
  RaidContainer& raid = PlaceRaidMarker(ProvinceAt(*record->Location));
  // The record goes in before Initialize, which reads the location and the time from it.
  raid.SetTimeLeft(record);
  raid.Initialize();
  timerList.push_back(raid);
  RefreshAlert();
}

void RaidManager::RemoveTimer(const Ref<RaidContainer>& timer) {
  TimerHandlerBase::RemoveTimer(timer);
  // Comes after the removal, so that the alert no longer counts this raid.
  RefreshAlert();
}

void RaidManager::StartNewRaid(Shared<Battle_Class> RaidInfo) {
  InitiateTimer(MakeShared<RaidClass>(kWarningSeconds, RaidInfo));
  Sounds().PlayWorldSound("getting_attacked");
}

// Of two raids on one province, the player must meet first the one that ends first, whatever the order they began in.
Ref<RaidContainer> RaidManager::GetActiveRaid(const ICoordinate& Position) const {
  Ref<RaidContainer> first;
  for (const Ref<RaidContainer>& raid : LiveTimers()) {
    if (!raid->TimeLeft() || !Extension_Methods::SimilarTo(*raid->TimeLeft()->Location, Position)) continue;
    // With raids of 40 and 25 seconds the second is returned. On a tie the one listed earlier
    // stays.
    if (!first || raid->TimeLeft()->TotalSeconds() < first->TimeLeft()->TotalSeconds()) first = raid;
  }
  return first;
}

std::vector<Hex_Coordinate> RaidManager::currentRaidPositionList() const {
  std::vector<Hex_Coordinate> positions;
  // Two raids on one province put its position in the list twice.
  for (const Shared<RaidClass>& raid : TimerRecords()) {
    if (raid) positions.push_back(*raid->Location);
  }
  return positions;
}

void RaidManager::RefreshAlert() const {
  if (notificationButton_) notificationButton_->UpdateObject(currentRaidPositionList());
}

void RaidManager::Save(AllSaveClasses& SaveData) { SaveData.Military_Data->RaidStorage = TimerRecords(); }

}  // namespace Kolvane
