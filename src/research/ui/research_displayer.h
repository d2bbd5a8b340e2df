#pragma once

#include "platform/scene/component.h"
#include "research/skill_graph.h"

namespace Kolvane {

class Infinite_Research_Component;
class LinkLine;
class Research_Info;
class Research_Manager;
class SkillInfo;
class Widget;

// Lays one research tree out as buttons joined by lines, and keeps their looks and the tree's badge current.
class Research_Displayer final : public Component {
 public:
  // Of the five columns together: narrower unless the screen is between one and two times as high as it is wide.
  static int width();

  void InstantiateDisplay(const SkillGraph& graph);
  void ReloadVisuals();
  // Counts the graph's nodes that can be bought now.
  void ReminderDisplayer();
  // Empty when the graph has no such node.
  Ref<SkillInfo> GetButton(int id) const;

  Ref<Research_Manager> researchManager;
  Ref<Research_Info> infoPanel;
  Ref<Widget> content;
  std::vector<Ref<SkillInfo>> allButtons;  // from the top down, without the repeatable one
  Ref<SkillInfo> repeatableButton;

 protected:
  // The badges do not exist yet when the points are first written.
  void OnCreate() override { ReminderDisplayer(); }

 private:
  using ButtonRow = std::vector<Ref<SkillInfo>>;
  struct Connection {
    Ref<SkillInfo> from;
    Ref<LinkLine> line;
  };

  void DisplayTemplate(const SkillGraph& graph);
  void DisplayConnections();
  void DisplayRepeatable(const SkillNode& node, int row);
  SkillInfo& PlaceButton(const SkillNode& node, int row);
  static ButtonRow getDependentButtons(const SkillInfo& button, const ButtonRow& rowToCheck);

  std::vector<ButtonRow> allButtonRows_;
  std::vector<Connection> connections_;
  Ref<Infinite_Research_Component> repeater_;
};

}  // namespace Kolvane
