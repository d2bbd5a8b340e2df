#pragma once

#include "notifications/api/notification_system.h"

namespace Kolvane {

class GameObject;

// Shows notifications on a pool of panels that grows as needed. The oldest open panel is on top.
class NotificationFireManagerV2 final : public IManageNotificationFire {
 public:
  // The panels become children of `UI`.
  explicit NotificationFireManagerV2(GameObject& UI);

  void FireNotification(const Notification_Class& notification) override;
  const std::vector<Ref<NotificationComponent>>& notificationObjects() const override;

 private:
  NotificationComponent& FreePanel();
  NotificationComponent& AddPanel();

  Ref<GameObject> UI_;
  mutable std::vector<Ref<NotificationComponent>> notifications_;  // destroyed ones leave it at the next look
};

}  // namespace Kolvane
