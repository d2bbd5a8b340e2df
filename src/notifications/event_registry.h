#pragma once

#include <memory>

#include "notifications/api/event.h"
#include "notifications/api/notification_system.h"

namespace Kolvane {

// Holds one object of every event class, and files its result and its condition under its title.
class EventFunctionGenerator final : public IManageDecisionFunctions {
 public:
  // Throws when two classes share a title or one has an impossible probability.
  explicit EventFunctionGenerator(INotificationSystem& system);

  const std::map<std::string, ChoiceAction>& ResultAction() const override { return ResultAction_; }
  const std::map<std::string, Condition>& FireRequirement() const override { return FireRequirement_; }
  void InitializeDecisionTree(const DecisionGraph& decisionTree) override;

  // For a new campaign: arms the trees that always start, and then one from each group.
  void GenerateDecisionTreeChecks(const std::vector<DecisionGraph>& trees);

 private:
  void GenerateFunctionClasses();

  INotificationSystem& notificationSystem_;
  std::vector<std::unique_ptr<IGameNotification>> events_;
  std::map<std::string, ChoiceAction> ResultAction_;
  std::map<std::string, Condition> FireRequirement_;
};

}  // namespace Kolvane
