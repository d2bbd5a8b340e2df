/*
 * Keeps a record for each armed decision tree, pairing the tree with the options chosen in it so
 * far. The position in a tree can therefore be worked out again from those choices. A node's
 * condition lives in a separate check object, and the manager shows nodes through the notification
 * system it was given. Trees are referred to here and never owned.
 */
#pragma once

#include "core/api/checks.h"
#include "notifications/api/notification_system.h"

namespace Kolvane {

struct DecisionNode;

// An armed node: polls its condition every game second, and shows the node when that holds.
class DecisionIterationCheck final : public SecondCheck {
 public:
  // The condition is moved in and owned, while the tree is kept by reference, so the graph must
  // outlive the check.
  DecisionIterationCheck(Condition FireRequirement, const DecisionGraph& tree)
      : FireRequirements_(std::move(FireRequirement)), DecisionTree_(tree) {}
  void DoCheck() override;

 private:
  Condition FireRequirements_;
  const DecisionGraph& DecisionTree_;
};

// The notification that shows a node.
Notification_Class NotificationOfNode(const DecisionNode& node, ChoiceAction action, const DecisionGraph* tree);

class NotificationTreeManager final : public IManageNotificationTrees, public ISaveable {
 public:
  struct ActiveNotificationTree {
    const DecisionGraph* DecisionTree;
    std::vector<int> ChosenOptions;
  };

  explicit NotificationTreeManager(INotificationSystem& system) : NotificationSystem_(system) {}

  void LoadDecisionTrees(const std::vector<SavedActiveNotificationTree>& saved) override;
  // Starting is the same as continuing: a fresh tree gets no step of its own here.
  void StartDecisionTree(const DecisionGraph& tree) override { ContinueDecisionTree(tree); }
  void StartDecisionTree(std::string_view name) override;
  void ContinueDecisionTree(const DecisionGraph& tree) override;
  void IterateDecision(const DecisionGraph* tree, int Decision) override;
  void ReferenceNewDecisionTree(const DecisionGraph& tree, std::vector<int> options = {}) override;
  bool IsRunning(const DecisionGraph& tree) const override;
  void Save(AllSaveClasses& SaveData) override;

 private:
  // A tree that was armed twice has two records. The first counts.
  std::vector<ActiveNotificationTree>::iterator CurrentTree(const DecisionGraph& tree);
  Notification_Class CurrentNotification(const DecisionGraph& tree);
  // Static, so the node follows from the record alone, that is from its tree and chosen options,
  // with no other state of the manager.
  static const DecisionNode* NextDecisionBaseInfo(const ActiveNotificationTree& record);
  void Advance(const DecisionGraph& tree, int decision);
  void Restore(const DecisionGraph& tree, const std::vector<int>& options);
  void Arm(const DecisionGraph& tree, const DecisionNode& node);

  INotificationSystem& NotificationSystem_;
  // CurrentTree hands out iterators into this vector, so adding or erasing a record can invalidate
  // one that is still held.
  std::vector<ActiveNotificationTree> ActiveNotificationTrees_;
};

}  // namespace Kolvane
