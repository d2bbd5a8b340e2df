/*
 * Runs the decision trees: it shows a node, takes the answer, then waits for the next node's
 * condition before showing that one. A running tree is stored as its graph and the answers given
 * so far, and the current node is found by walking the graph along them. Saving therefore needs
 * only the tree's name and the answers, and loading arms the wait for the current node again.
 */
#include "notifications/tree_manager.h"

#include <algorithm>

#include "core/api/all_save_classes.h"
#include "core/api/day_pass.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr int kWaitWithoutEvent = 10;

// The condition of a node that has no event class.
Condition AfterDefaultWait() {
  // The deadline is fixed when the node is armed: armed at second 95, it is due at 105. After
  // loading, the wait starts afresh.
  const int due = GetSystem<IDayPassSystem>().SecondsSinceStart() + kWaitWithoutEvent;
  return [due] { return GetSystem<IDayPassSystem>().SecondsSinceStart() >= due; };
}

}  // namespace

void DecisionIterationCheck::DoCheck() {
  if (!FireRequirements_()) return;
  // Stops before going on, so that a met condition does not show the same node again at the next
  // check.
  Stop();
  GetSystem<INotificationSystem>().NotifyTreeManager().ContinueDecisionTree(DecisionTree_);
}

Notification_Class NotificationOfNode(const DecisionNode& node, ChoiceAction action, const DecisionGraph* tree) {
  Notification_Class notification(node.title, node.mainDesc, node.image, std::move(action), {}, {}, tree);
  // Names and effects are added in pairs, so an index refers to the same option in both lists.
  // Their order matters, as answers are stored as numbers.
  for (const DecisionOption& option : node.options) {
    notification.decisionNames.push_back(option.description);
    notification.decisionEffects.push_back(option.effect);
  }
  return notification;
}

void NotificationTreeManager::LoadDecisionTrees(const std::vector<SavedActiveNotificationTree>& saved) {
  for (const auto& [name, options] : saved) {
    // A saved tree whose name is no longer known is skipped with a warning, and the rest still
    // load.
    if (const DecisionGraph* tree = DecisionTrees::Find(name)) {
      Restore(*tree, options);
    } else {
      Log::Warning("There is no tree that can be loaded for {0}! Check in the resources folder.", name);
    }
  }
}

void NotificationTreeManager::StartDecisionTree(std::string_view name) {
  if (const DecisionGraph* tree = DecisionTrees::Find(name)) {
    StartDecisionTree(*tree);
  } else {
    Log::Error("StartDecisionTree could not be continued because the decision file {0} could not be found.", name);
  }
}

void NotificationTreeManager::ContinueDecisionTree(const DecisionGraph& tree) {
  NotificationSystem_.FireNotificationManager().FireNotification(CurrentNotification(tree));
}

void NotificationTreeManager::IterateDecision(const DecisionGraph* tree, int Decision) {
  // A notification that belongs to no tree has nothing to advance.
  if (!tree) return;
  try {
    Advance(*tree, Decision);
  } catch (const std::exception& error) {
    // Rethrown with the tree's name, which the inner error may lack.
    throw Error(Format("There was an issue with iterating DecisionTree {0}. Error: {1}", tree->name, error));
  }
}

void NotificationTreeManager::ReferenceNewDecisionTree(const DecisionGraph& tree, std::vector<int> options) {
  ActiveNotificationTrees_.push_back({&tree, std::move(options)});
}

bool NotificationTreeManager::IsRunning(const DecisionGraph& tree) const {
  // Trees are recognized by address, not by name, so callers must pass the graph itself and not a
  // copy.
  return std::ranges::count(ActiveNotificationTrees_, &tree, &ActiveNotificationTree::DecisionTree) > 0;
}

void NotificationTreeManager::Save(AllSaveClasses& SaveData) {
  std::vector<SavedActiveNotificationTree>& saved = SaveData.Notification_Data->DecisionTrees;
  // Without this, entries from an earlier save would stay beside the new ones.
  saved.clear();
  for (const auto& [tree, options] : ActiveNotificationTrees_) saved.push_back({tree->name, options});
}

auto NotificationTreeManager::CurrentTree(const DecisionGraph& tree) -> std::vector<ActiveNotificationTree>::iterator {
  return std::ranges::find(ActiveNotificationTrees_, &tree, &ActiveNotificationTree::DecisionTree);
}

Notification_Class NotificationTreeManager::CurrentNotification(const DecisionGraph& tree) {
  // The first showing of a tree also registers it, so that CurrentTree below has a record to find.
  if (!IsRunning(tree)) ReferenceNewDecisionTree(tree);
  const DecisionNode* node = NextDecisionBaseInfo(*CurrentTree(tree));
  if (!node) throw InvalidOperationError(Format("The decision tree {0} has already ended.", tree.name));
  const auto& results = NotificationSystem_.DecisionGenerator().ResultAction();
  const auto result = results.find(node->title);
  // A node without a result action is still shown; it gets an empty action and the tree moves on
  // by its answers.
  return NotificationOfNode(*node, result == results.end() ? ChoiceAction() : result->second, &tree);
}

const DecisionNode* NotificationTreeManager::NextDecisionBaseInfo(const ActiveNotificationTree& record) {
  return record.DecisionTree->Walk(record.ChosenOptions);
}

void NotificationTreeManager::Advance(const DecisionGraph& tree, int decision) {
  const auto record = CurrentTree(tree);
  if (record == ActiveNotificationTrees_.end()) {
    Log::Error("TreeInfo is null with iterating DecisionTree {0}", tree.name);
    return;
  }
  // The answer must be added before the walk, as it decides which node comes next. With answers 0
  // and 1 on record, a further 0 makes the walk follow 0, 1, 0.
  record->ChosenOptions.push_back(decision);
  if (const DecisionNode* next = NextDecisionBaseInfo(*record)) {
    Arm(tree, *next);
  } else {
    // No next node means that the story is over. Removing the record takes it out of later saves
    // and invalidates the iterator, so nothing may use it afterwards.
    ActiveNotificationTrees_.erase(record);
  }
}

void NotificationTreeManager::Restore(const DecisionGraph& tree, const std::vector<int>& options) {
  ReferenceNewDecisionTree(tree, options);
  // An answer is recorded only once given, so a node that was on screen unanswered at saving is
  // found again here and waits for its condition anew.
  const DecisionNode* node = tree.Walk(options);
  if (!node) return;
  // Only a warning: Arm falls back to the default wait for such a node, so the tree goes on.
  if (!NotificationSystem_.DecisionGenerator().FireRequirement().contains(node->title)) {
    Log::Warning("{0} is not valid for an action! Located within the {1} decision tree.", node->title, tree.name);
  }
  Arm(tree, *node);
}

void NotificationTreeManager::Arm(const DecisionGraph& tree, const DecisionNode& node) {
  const auto& conditions = NotificationSystem_.DecisionGenerator().FireRequirement();
  // The title is the key, so a node retitled without its condition silently gets the default wait.
  const auto condition = conditions.find(node.title);
  StartCheck<DecisionIterationCheck>(condition == conditions.end() ? AfterDefaultWait() : condition->second, tree);
}

}  // namespace Kolvane
