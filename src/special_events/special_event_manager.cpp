/*
 * Keeps the list of special events on display and shows the shared button while that list isn't
 * empty. The events pass from the container to the manager, and from there to the notification
 * system, where Load() looks them up by type. InitializeService() must therefore create the
 * records and hand over the events before it loads a continued campaign.
 */
#include "special_events/special_event_manager.h"

#include "core/api/data_handler.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace Kolvane {

Shared<IManageSpecialEvents> SpecialEventsSystemContainer::CreateNewSystem() {
  return MakeShared<SpecialEventManager>(specialEventButton, std::move(events));
}

void SpecialEventManager::InitializeService() {
  GetData<NotificationSaveData>().CreateSpecialEventRecords();
  GetSystem<INotificationSystem>().SpecialEvents() = std::move(events_);
  if (IsContinuedCampaign()) Load();
}

void SpecialEventManager::DisplaySpecialEvent(Shared<SpecialEvent> Event) {
  // Ended events and those already listed are ignored, so repeated calls are harmless.
  if (Event->EndInitated() || Contains(ActiveEvents, Event)) return;
  ActiveEvents.push_back(Event);
  EventButton->SetActive(true);
  if (!Event->StartInitated()) Event->SpecialEventStart();
}

void SpecialEventManager::RemoveSpecialEvent(Shared<SpecialEvent> Event) {
  RemoveFirst(ActiveEvents, Event);
  Event->SpecialEventButton->SetVisible(false);
  if (ActiveEvents.empty()) EventButton->SetActive(false);
  // The end effects are skipped if the end has already begun, so that they don't run twice.
  if (!Event->EndInitated()) Event->SpecialEventEndEffects();
}

void SpecialEventManager::Load() {
  for (const Shared<SpecialEventData>& record : GetData<NotificationSaveData>().SEventData()) {
    const Shared<SpecialEvent>* event = GetSystem<INotificationSystem>().SpecialEvents().Find(record->SEventType);
    if (!event) {
      Log::Warning("The {0} event is not ready to be used in-game, therefore it will not be loaded.",
                   record->SEventType);
      continue;
    }
    // Events that haven't started or are over need no resuming.
    if (record->EventStarted && !record->EventEnded) {
      (*event)->SpecialEventLoad();
      DisplaySpecialEvent(*event);
    }
    Log::Info("The {0} event has been loaded without an exception.", record->SEventType);
  }
}

}  // namespace Kolvane
