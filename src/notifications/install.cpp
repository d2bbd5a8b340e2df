/*
 * Puts the notification services into a scene and connects them to the interface. Each container
 * creates its service on demand, and the notification container also watches the panels every
 * frame to hide the alerts area while one is open. The raid alert is placed in that same area, so
 * it disappears and returns with it.
 */
#include "notifications/install.h"

#include "core/api/hud.h"
#include "core/api/service_container.h"
#include "notifications/api/raid_alert.h"
#include "notifications/dialogue_manager.h"
#include "notifications/events/eruption.h"
#include "notifications/incidents.h"
#include "notifications/notification_singleton.h"
#include "notifications/ui/notification_component.h"
#include "notifications/ui/rad_statue.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class NotificationSystemContainer final : public SystemContainer<INotificationSystem> {
 public:
  // Hidden while a panel is open.
  Ref<GameObject> emergencyNotificationOverlay;

 private:
  // The screen is made to stay shown: without an open panel it draws nothing and lets every tap through.
  Shared<INotificationSystem> CreateNewSystem() override {
    // The screen built here becomes the parent of the notification panels and is itself a child of
    // this container.
    return MakeShared<Notification_Singleton>(
        *Stack().Name("Notifications").Layer(UiLayer::Notifications).Build(*this));
  }

  void OnFrame() override {
    // The panel manager exists only after the service has been initialized; asking for it earlier
    // would throw.
    if (!ReturnService().ServiceInitialized()) return;
    const bool panelIsOpen = std::ranges::any_of(ReturnService().FireNotificationManager().notificationObjects(),
                                                 [](const auto& panel) { return panel->object().activeSelf(); });
    // Acts only on the frame where the state changes. Between changes the overlay is left alone,
    // so other code may show or hide it.
    if (panelIsOpen == std::exchange(disableBlockerToggle_, panelIsOpen)) return;
    // Must be read before the next line hides the overlay. An overlay that was visible is stored
    // as true and comes back on closing; one that was hidden stays hidden.
    if (panelIsOpen) emergencyUIActiveState_ = emergencyNotificationOverlay->activeSelf();
    emergencyNotificationOverlay->SetActive(!panelIsOpen && emergencyUIActiveState_);
  }

  // Whether a panel was open at the last look, despite the name.
  bool disableBlockerToggle_ = false;
  bool emergencyUIActiveState_ = false;
};

class FactionCommunicationSystemContainer final : public SystemContainer<IManageFactionCommunication> {
 public:
  // Has to be set before CreateNewSystem runs, as that dereferences it.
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
    // The callback holds the alert by reference. That works because button and alert are
    // components of the same object; moving the button elsewhere would need another look at
    // lifetimes.
    alert.object().GetComponent<Button>()->onClick.Connect([&alert] { alert.PanToNextRaid(); });
  };
  return RoundButton("icons/raid", "Raid!").Add(ReminderBadge()).With<RaidNotificationButton>(wire).Hidden();
}

}  // namespace

void InstallNotifications(GameObject& scene) {
  AddSystem<NotificationSystemContainer>(scene).emergencyNotificationOverlay = HudSlotObject(HudSlot::Alerts);
  AddSystem<FactionCommunicationSystemContainer>(scene).CommunicationMenu = BuildDialoguePage(scene);
  AddSystem<IncidentSystemContainer>(scene);
  AddSystem<EruptionSystemContainer>(scene);
  AddToHud(HudSlot::Alerts, RaidAlert());
  BuildRadStatue();
}

}  // namespace Kolvane
