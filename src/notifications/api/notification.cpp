/*
 * Builds a notification from either of two argument orders, with the first constructor filling the
 * fields for both.
 */
#include "notifications/api/notification.h"

namespace Kolvane {

// In the initialisers the name in brackets is the parameter, which hides the member of the same
// name.
Notification_Class::Notification_Class(std::string title, std::string description, NotificationImages image,
                                       ChoiceAction action, std::vector<std::string> names,
                                       std::vector<std::string> effects, const DecisionGraph* tree)
    : title(std::move(title)),
      description(std::move(description)),
      image(image),
      UponActivateAction(std::move(action)),
      decisionNames(std::move(names)),
      decisionEffects(std::move(effects)),
      decisionTree(tree) {}

// It passes no tree, so decisionTree is null and a choice made here moves no decision tree on.
Notification_Class::Notification_Class(std::string title, std::string description, NotificationImages image,
                                       std::vector<std::string> names, std::vector<std::string> effects,
                                       ChoiceAction action)
    : Notification_Class(std::move(title), std::move(description), image, std::move(action), std::move(names),
                         std::move(effects)) {}

}  // namespace Kolvane
