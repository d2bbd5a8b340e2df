#pragma once

#include "core/api/menu.h"
#include "research/api/research.h"

namespace Kolvane {

class Military_Tree;
class Node;
class Research_Info;
class Research_Manager;
class Text;
class Widget;

// The research screen: one tree at a time, under tabs and the three point counts. The game stands still behind it.
class Research_Menu final : public Menu<IMenuManageResearch> {
 public:
  void BuildWidgets();

  void EnableMenu() override;
  void switchTreePanel(ResearchTree PanelNum) { Manager().switchTreePanel(PanelNum); }
  void DisableTechnologyInfo();
  void ResearchSelectedItem();

  Ref<GameObject> researchPanelGroup;
  Ref<Widget> background;
  Ref<Research_Info> infoPanel;
  Ref<Military_Tree> mTree;
  // By ResearchTree. A tree's object is its scrolling panel.
  std::array<Ref<Research_Manager>, 3> trees;
  std::array<Ref<Widget>, 3> tabButtons;
  std::array<Ref<Text>, 3> pointDisplays;

 private:
  Shared<IMenuManageResearch> CreateManager() override;
  Node TabFor(ResearchTree tree);
};

}  // namespace Kolvane
