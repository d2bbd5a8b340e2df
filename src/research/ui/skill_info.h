#pragma once

#include "platform/scene/component.h"
#include "research/skill_graph.h"

namespace Kolvane {

class Button;
class Node;
class Research_Info;
class Research_Manager;
class Text;
class Widget;

// The button of one technology, and whether the player has it.
class SkillInfo final : public Component {
 public:
  // The button, with this component on it. Its name plate is as wide as given.
  static Node ButtonFor(const SkillNode& node, float plateWidth);

  bool starter() const { return node.dependencies.empty(); }
  void Unlock() { unlocked = true; }
  void DisplayInfo();
  void Selected();
  bool MakeResearchButtonEnabled() const;
  // Gold when it is unlocked, ringed when it is within reach, and grey otherwise.
  void ShowState() const;

  SkillNode node;
  bool unlocked = false;
  Ref<Research_Manager> researchTree;
  Ref<Research_Info> infoPanel;
  Ref<Button> button;

 private:
  Ref<Widget> highlight_, costTag_, ownedMark_;
  Ref<Text> costText_;
};

// Makes its node buyable again and again, for one point more each time.
class Infinite_Research_Component final : public Component {
 public:
  void UpdateSkillInfoPoints();

  ResearchTree researchType = ResearchTree::Military;
  int baseResearchPoints = 0;
};

}  // namespace Kolvane
