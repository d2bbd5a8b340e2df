/*
 * Forwards short calls to the notification system, which must be available by then.
 */
#include "notifications/api/notify.h"

#include "notifications/api/decision_graph.h"
#include "notifications/api/notification_system.h"

namespace Kolvane {

void Notify(std::string text, std::string title, NotificationImages image) {
  GetSystem<INotificationSystem>().Notification(std::move(text), std::move(title), image);
}

void Notify(const Notification_Class& notification) { GetSystem<INotificationSystem>().Notification(notification); }

void StartTree(std::string_view name) { GetSystem<INotificationSystem>().NotifyTreeManager().StartDecisionTree(name); }

void ArmTree(std::string_view name) {
  // The name is looked up here because InitializeDecisionTree takes the graph itself, whereas
  // StartDecisionTree also accepts a name.
  GetSystem<INotificationSystem>().DecisionGenerator().InitializeDecisionTree(DecisionTrees::Get(name));
}

}  // namespace Kolvane
