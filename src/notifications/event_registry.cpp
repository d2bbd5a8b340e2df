/*
 * Creates one object of each event class and uses their titles to arm decision trees. The
 * constructor files every result and condition first; a tree is then matched to its condition
 * through the title of its root. Whatever the match gives, the tree is also handed to the tree
 * manager.
 */
#include "notifications/event_registry.h"

#include "notifications/api/decision_graph.h"
#include "notifications/tree_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {

EventFunctionGenerator::EventFunctionGenerator(INotificationSystem& system) : notificationSystem_(system) {
  GenerateFunctionClasses();
}

void EventFunctionGenerator::InitializeDecisionTree(const DecisionGraph& decisionTree) {
  const std::string& title = decisionTree.root().title;
  if (const auto condition = FireRequirement_.find(title); condition != FireRequirement_.end()) {
    StartCheck<DecisionIterationCheck>(condition->second, decisionTree);
  } else {
    Log::Error("EventFunctionGenerator: Key of name {0} was not found!", title);
  }
  notificationSystem_.NotifyTreeManager().ReferenceNewDecisionTree(decisionTree);
}

void EventFunctionGenerator::GenerateDecisionTreeChecks(const std::vector<DecisionGraph>& trees) {
  Dictionary<std::string, std::vector<const DecisionGraph*>> groups;
  for (const DecisionGraph& tree : trees) {
    if (tree.start == DecisionGraph::kStartAlways) {
      InitializeDecisionTree(tree);
    } else if (!tree.start.empty()) {
      // Trees with the same start text are alternatives: three trees under one name make one
      // group, and a single one of them is armed. An empty start leaves a tree out.
      groups[tree.start].push_back(&tree);
    }
  }
  for (const auto& [name, alternatives] : groups) InitializeDecisionTree(*Random::Pick(alternatives));
}

void EventFunctionGenerator::GenerateFunctionClasses() {
  for (const EventClass& eventClass : EventClasses()) {
    // The lambda below keeps a reference to the event. It survives growth of events_, because the
    // vector moves the owning pointers and not the events.
    IGameNotification& event = *events_.emplace_back(eventClass.create());
    Log::Info("NotifyType: {0}", TypeName(*eventClass.type));
    const std::string& title = event.NotificationTitle();
    if (ResultAction_.contains(title)) throw ArgumentError(Format("Two event classes have the title \"{0}\".", title));
    ResultAction_[title] = [&event](int decision) { event.NotificationResult(decision); };
    FireRequirement_[title] = event.IterationRequirement();
  }
}

}  // namespace Kolvane
