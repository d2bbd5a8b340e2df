#pragma once

#include <functional>
#include <string>
#include <vector>

#include "notifications/api/notification_images.h"

namespace Kolvane {

struct DecisionGraph;

// Receives the index of the chosen option or reply, from 0.
using ChoiceAction = std::function<void(int)>;

// One message for the player, with up to three options. With fewer than two it is shown without any, and its action
// runs with 0 as it opens. Here the title comes first.
struct Notification_Class {
  Notification_Class(std::string title, std::string description, NotificationImages image, ChoiceAction action = {},
                     std::vector<std::string> names = {}, std::vector<std::string> effects = {},
                     const DecisionGraph* tree = nullptr);
  Notification_Class(std::string title, std::string description, NotificationImages image,
                     std::vector<std::string> names, std::vector<std::string> effects, ChoiceAction action);

  std::string title;
  std::string description;
  NotificationImages image;
  ChoiceAction UponActivateAction;
  std::vector<std::string> decisionNames;
  std::vector<std::string> decisionEffects;  // one for each name
  const DecisionGraph* decisionTree;

  bool decisionsEnabled() const { return decisionNames.size() > 1 && decisionEffects.size() > 1; }
};

}  // namespace Kolvane
