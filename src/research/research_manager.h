#pragma once

#include "platform/base/dictionary.h"
#include "platform/scene/component.h"
#include "research/api/research.h"

namespace Kolvane {

class Research_Displayer;
class SkillInfo;

// One tree's fields of ResearchData.
struct ResearchProgress {
  static ResearchProgress Of(ResearchTree tree);

  int& techs;
  int& savedPoints;
  std::vector<int>& unlockedIDs;
  int& repeatableTimes;
};

// One research tree's points and the buying of its nodes. It shares its object with the tree's Research_Displayer.
class Research_Manager : public Component {
 public:
  explicit Research_Manager(ResearchTree tree) : tree_(tree) {}

  ResearchTree tree() const { return tree_; }
  Research_Displayer& display() const;
  int points() const { return Points_; }
  // Also recounts the tree's badge.
  void SetPoints(int points);

  void setSelected(const Ref<SkillInfo>& skill) { selectedSkillInfo = skill; }
  // Does nothing when the node is unlocked, out of reach or too dear.
  void unlockSelected();
  bool areDependenciesUnlocked(const SkillInfo& skill) const;
  bool CanBuy(const SkillInfo& skill) const;

  Ref<SkillInfo> selectedSkillInfo;
  Dictionary<int, Ref<SkillInfo>> skillDictionary;  // the graph's nodes, without the repeatable one

 private:
  void activateResearch();
  // Changes the records for good: nothing is applied again when a campaign is continued.
  virtual void ApplyEffect(int id) = 0;

  ResearchTree tree_;
  int Points_ = 0;
};

}  // namespace Kolvane
