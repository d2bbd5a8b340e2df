#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/api/service.h"
#include "notifications/api/notification.h"
#include "platform/base/dictionary.h"
#include "platform/base/shared.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class IManageFindingReminders;
class NotificationComponent;
class SpecialEvent;
enum class SpecialEventTypes;
struct SavedActiveNotificationTree;

// Polled once per game second while a node waits to be shown.
using Condition = std::function<bool()>;
using SpecialEventTable = Dictionary<SpecialEventTypes, Shared<SpecialEvent>>;

// The pool of panels.
class IManageNotificationFire {
 public:
  virtual ~IManageNotificationFire() = default;
  virtual void FireNotification(const Notification_Class& notification) = 0;
  virtual const std::vector<Ref<NotificationComponent>>& notificationObjects() const = 0;
};

// Walks the running trees. A tree's whole state is the list of options chosen from its root.
class IManageNotificationTrees {
 public:
  virtual ~IManageNotificationTrees() = default;
  virtual void LoadDecisionTrees(const std::vector<SavedActiveNotificationTree>& saved) = 0;
  // Shows the tree's current node at once, and records the tree as running if it is not.
  virtual void StartDecisionTree(const DecisionGraph& tree) = 0;
  virtual void StartDecisionTree(std::string_view name) = 0;
  // Shows the node whose condition has come true.
  virtual void ContinueDecisionTree(const DecisionGraph& tree) = 0;
  // Records the choice, and arms the next node or ends the tree. Without a tree it does nothing.
  virtual void IterateDecision(const DecisionGraph* tree, int Decision) = 0;
  // Records the tree as running, and so saves it, without arming or showing it. A reload arms it.
  virtual void ReferenceNewDecisionTree(const DecisionGraph& tree, std::vector<int> options = {}) = 0;
  virtual bool IsRunning(const DecisionGraph& tree) const = 0;
};

// The event classes' results and conditions, by title.
class IManageDecisionFunctions {
 public:
  virtual ~IManageDecisionFunctions() = default;
  virtual const std::map<std::string, ChoiceAction>& ResultAction() const = 0;
  virtual const std::map<std::string, Condition>& FireRequirement() const = 0;
  // Arms the tree at its root.
  virtual void InitializeDecisionTree(const DecisionGraph& decisionTree) = 0;
};

// Shows every message and choice, and owns the trees, the events and the badges. See notify.h for the short ways.
class INotificationSystem : public ISystemService {
 public:
  virtual void Notification(std::string newNote, std::string titleText, NotificationImages image) = 0;
  virtual void Notification(const Notification_Class& nC) = 0;
  virtual SpecialEventTable& SpecialEvents() = 0;
  virtual IManageDecisionFunctions& DecisionGenerator() = 0;
  virtual IManageNotificationTrees& NotifyTreeManager() = 0;
  virtual IManageNotificationFire& FireNotificationManager() = 0;
  virtual IManageFindingReminders& RemindersManager() = 0;
};

}  // namespace Kolvane
