#pragma once

#include <vector>

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "map/api/hex_gen.h"
#include "notifications/api/notification_system.h"
#include "special_events/api/special_event.h"

namespace Kolvane {

// The map screen's widgets for the special events, and the events themselves until the service takes them over.
class SpecialEventsSystemContainer final : public SystemContainer<IManageSpecialEvents> {
 public:
  Ref<GameObject> specialEventButton;
  SpecialEventTable events;

 private:
  Shared<IManageSpecialEvents> CreateNewSystem() override;
};

class SpecialEventManager final : public IManageSpecialEvents,
                                  public DependsOn<IGameSaver, IDayPassSystem, IHexGeneration, INotificationSystem> {
 public:
  SpecialEventManager(Ref<GameObject> eventButton, SpecialEventTable events)
      : EventButton(eventButton), events_(std::move(events)) {}

  void InitializeService() override;
  void DisplaySpecialEvent(Shared<SpecialEvent> Event) override;
  void RemoveSpecialEvent(Shared<SpecialEvent> Event) override;
  void Load() override;

  std::vector<Shared<SpecialEvent>> ActiveEvents;  // in the order in which they were displayed
  Ref<GameObject> EventButton;                     // shown while there is one

 private:
  SpecialEventTable events_;
};

}  // namespace Kolvane
