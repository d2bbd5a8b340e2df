#pragma once

#include <vector>

#include "core/api/menu_manager.h"
#include "menu/skills/skill_node.h"
#include "platform/base/dictionary.h"
#include "theme/node.h"

namespace Kolvane {

class LinkLine;

// One button of a tree.
class SkillContainer : public Component {
 public:
  // Called once `skillInfo` is set.
  virtual void InitializeInfo() = 0;

  Shared<MainMenuSkillNode> skillInfo;
  std::vector<Ref<LinkLine>> lines;  // to its parents
};

// Lays a tree of skills out on its widget when it starts, and makes the widget as tall as the rows need. What the
// buttons look like is the subclass's business.
class TreeDisplayer : public Component, public IUpdateable<> {
 public:
  static constexpr int columnCount = 5;

  void UpdateObject() override;

  SkillNodes allSkillNodes;
  Node treeButtonPrefab;  // with a SkillContainer
  Dictionary<SkillType, Ref<SkillContainer>> skillDictionary;

 private:
  virtual void SetUpButtonGraphics(SkillContainer& button) const = 0;

  void OnStart() override { DisplayTemplate(); }
  void DisplayTemplate();
  void PlaceButton(const Shared<MainMenuSkillNode>& node, int row);
  void DisplayConnections(const SkillNodes& row, const SkillNodes& rowAbove);
};

}  // namespace Kolvane
