#include "notifications/install.h"

#include "core/api/hud.h"
#include "core/api/service_container.h"
#include "notifications/api/raid_alert.h"
#include "notifications/dialogue_manager.h"
#include "notifications/events/eruption.h"
#include "notifications/incidents.h"
#include "notifications/notification_singleton.h"
#include "notifications/ui/rad_statue.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class NotificationSystemContainer final : public SystemContainer<INotificationSystem> {
  // The screen is made to stay shown: without an open panel it draws nothing and lets every tap through.
  Shared<INotificationSystem> CreateNewSystem() override {
    return MakeShared<Notification_Singleton>(
        *Stack().Name("Notifications").Layer(UiLayer::Notifications).Build(*this));
  }
};

class FactionCommunicationSystemContainer final : public SystemContainer<IManageFactionCommunication> {
 public:
  Ref<Menu_FactionCommunication> CommunicationMenu;

 private:
  Shared<IManageFactionCommunication> CreateNewSystem() override {
    return MakeShared<FactionCommunicationManager>(*CommunicationMenu);
  }
};

class IncidentSystemContainer final : public SystemContainer<IIncidentIntializer, IncidentInitializer> {};
class EruptionSystemContainer final : public SystemContainer<IFinishEruption, EruptionFinisher> {};

Node RaidAlert() {
  const auto wire = [](RaidNotificationButton& alert) {
    alert.reminderComponent = alert.object().GetComponentInChildren<Reminder_Component>();
    alert.object().GetComponent<Button>()->onClick.Connect([&alert] { alert.PanToNextRaid(); });
  };
  return RoundButton("icons/raid", "Raid!").Add(ReminderBadge()).With<RaidNotificationButton>(wire).Hidden();
}

}  // namespace

void InstallNotifications(GameObject& scene) {
  AddSystem<NotificationSystemContainer>(scene);
  AddSystem<FactionCommunicationSystemContainer>(scene).CommunicationMenu = BuildDialoguePage(scene);
  AddSystem<IncidentSystemContainer>(scene);
  AddSystem<EruptionSystemContainer>(scene);
  AddToHud(HudSlot::Alerts, RaidAlert());
  BuildRadStatue();
}

}  // namespace Kolvane
