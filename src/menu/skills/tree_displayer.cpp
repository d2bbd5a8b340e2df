/*
 * Lays out a skill tree as rows of buttons with lines to their parents. Each row's buttons are
 * placed before its lines, since a line looks up both of its ends in `skillDictionary`. Appearance
 * is left to `SetUpButtonGraphics`, called for all buttons once the layout is complete.
 */
#include "menu/skills/tree_displayer.h"

#include "platform/base/containers.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kColumnWidth = 200;
constexpr float kRowHeight = 236;
constexpr float kTopMargin = 16;

}  // namespace

void TreeDisplayer::DisplayTemplate() {
  const std::vector<SkillNodes> rows = ArrangeInRows(allSkillNodes);
  // Three rows give 16 + 3 * 236 = 724.
  object().GetComponent<Widget>()->EditLayout().height = kTopMargin + kRowHeight * static_cast<float>(rows.size());
  for (int row = 0; row < Count(rows); ++row) {
    for (const Shared<MainMenuSkillNode>& node : rows[row]) PlaceButton(node, row);
    if (row > 0) DisplayConnections(rows[row], rows[row - 1]);
  }
  UpdateObject();
}

void TreeDisplayer::PlaceButton(const Shared<MainMenuSkillNode>& node, int row) {
  // Centres the five columns on the widget: column 0 lies at -400, column 2 at 0 and column 4 at
  // 400.
  const float x = kColumnWidth * (static_cast<float>(node->column) - (columnCount - 1) / 2.0f);
  // The lookup creates the entry, and `Into` fills it through this reference.
  Ref<SkillContainer>& button = skillDictionary[node->skillType];
  Node(treeButtonPrefab)
      .Name(node->skillName)
      .At(Place::Top, x, kTopMargin + kRowHeight * static_cast<float>(row))
      .Into(button)
      .Build(*this);
  button->skillInfo = node;
  button->InitializeInfo();
}

void TreeDisplayer::DisplayConnections(const SkillNodes& row, const SkillNodes& rowAbove) {
  for (const Shared<MainMenuSkillNode>& node : row) {
    SkillContainer& button = *skillDictionary.at(node->skillType);
    for (const Shared<MainMenuSkillNode>& parent : rowAbove) {
      // Only parents in the row directly above get a line; a dependency that landed in the same
      // row gets none.
      if (!Contains(node->dependencies, parent->skillType)) continue;
      Node::Of<LinkLine>("Line").Fill().Into(button.lines).Build(*this)->SetAsFirstSibling();
      LinkLine& line = *button.lines.back();
      line.from = button.object().GetComponent<Widget>();
      line.to = skillDictionary.at(parent->skillType)->object().GetComponent<Widget>();
      line.thickness = 14;
    }
  }
}

// Does nothing while the dictionary is empty, so `OnEnable` may call it before the layout exists.
void TreeDisplayer::UpdateObject() {
  for (const auto& [skill, button] : skillDictionary) SetUpButtonGraphics(*button);
}

}  // namespace Kolvane
