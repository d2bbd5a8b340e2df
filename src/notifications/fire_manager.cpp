/*
 * Shows notifications on reusable panels. A notification goes to the first panel that is inactive,
 * or to a new one when all are open, and is filled in before the panel is made visible. Panels
 * destroyed elsewhere are dropped from the list when it is next read, so the search for a free one
 * meets only live panels.
 */
#include "notifications/fire_manager.h"

#include "core/api/audio_helper.h"
#include "core/api/tutorial_helper.h"
#include "notifications/ui/notification_component.h"

namespace Kolvane {
namespace {

constexpr int kPanelsAtStart = 3;

}  // namespace

NotificationFireManagerV2::NotificationFireManagerV2(GameObject& UI) : UI_(UI) {
  for (int built = 0; built < kPanelsAtStart; ++built) AddPanel();
}

void NotificationFireManagerV2::FireNotification(const Notification_Class& notification) {
  // During the tutorial the notification is dropped, not kept for later.
  if (TutorialOn()) return;
  NotificationComponent& panel = FreePanel();
  panel.Fill(notification);
  // The first sibling is drawn first, so a new panel lies beneath those already open.
  panel.object().SetAsFirstSibling();
  panel.object().SetActive(true);
  Sounds().PlayUISound("parchment");
  // Without decisions there is nothing to choose, so answer 0 is given at once, after the panel
  // has its content.
  if (!notification.decisionsEnabled()) panel.Resolve(0);
}

const std::vector<Ref<NotificationComponent>>& NotificationFireManagerV2::notificationObjects() const {
  std::erase_if(notifications_, [](const Ref<NotificationComponent>& panel) { return !panel; });
  return notifications_;
}

NotificationComponent& NotificationFireManagerV2::FreePanel() {
  for (const Ref<NotificationComponent>& panel : notificationObjects()) {
    if (!panel->object().activeSelf()) return *panel;
  }
  return AddPanel();
}

NotificationComponent& NotificationFireManagerV2::AddPanel() {
  return *notifications_.emplace_back(BuildNotificationPanel(*UI_));
}

}  // namespace Kolvane
