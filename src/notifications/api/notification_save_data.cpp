/*
 * Lists the saved fields of running trees and special events, and answers whether a special event
 * is under way. The records may be null until CreateSpecialEventRecords has filled the gaps.
 */
#include "notifications/api/notification_save_data.h"

#include <algorithm>

#include "platform/serialization/field_list.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {
namespace {

template <class Record>
void CreateIfAbsent(Shared<Record>& record) {
  // A record that is already there is kept, so calling this again loses no progress.
  if (!record) record = MakeShared<Record>();
}

}  // namespace

KOLVANE_FIELDS(SavedActiveNotificationTree, "SavedActiveNotificationTree", DecisionTreeName, ChosenOptions)
KOLVANE_FIELDS(NotificationSaveData, "NotificationSaveData", DecisionTrees, VolcanoData, MagnaData, RevengeData,
               BlightFactionData, BlightCureData)

std::vector<Shared<SpecialEventData>> NotificationSaveData::SEventData() const {
  return {VolcanoData, MagnaData, RevengeData, BlightFactionData, BlightCureData};
}

void NotificationSaveData::CreateSpecialEventRecords() {
  CreateIfAbsent(VolcanoData);
  CreateIfAbsent(MagnaData);
  CreateIfAbsent(RevengeData);
  CreateIfAbsent(BlightFactionData);
  CreateIfAbsent(BlightCureData);
}

bool NotificationSaveData::SpecialEventIsActive() {
  CreateSpecialEventRecords();
  return EventActive(SEventData());
}

bool NotificationSaveData::EventActive(const std::vector<Shared<SpecialEventData>>& records) {
  return std::ranges::any_of(records, [](const Shared<SpecialEventData>& record) {
    // The null check comes first, as SEventData also hands out absent records. One that has both
    // started and ended no longer counts.
    return record && record->EventStarted && !record->EventEnded;
  });
}

}  // namespace Kolvane
