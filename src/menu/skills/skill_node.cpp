/*
 * Reads the skills from their TOML file and sorts them into the rows in which the tree is drawn.
 * `LoadSkillNodes` builds shared nodes, and `ArrangeInRows` distributes those same nodes by their
 * dependencies, without copying them. `DependenciesMet` is separate from the layout and asks the
 * profile afresh at each call.
 */
#include "menu/skills/skill_node.h"

#include "menu/api/profile.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/data/data_color.h"

namespace Kolvane {
namespace {

// The row's own key names the SkillType, and the icon path is derived from it. The colour comes
// from the column, which therefore must have an entry in `column_colors`.
Shared<MainMenuSkillNode> ReadSkill(const DataValue& row, const DataValue& columnColors) {
  row.AllowOnly({"name", "column", "after", "cost", "description", "effect"});
  auto node = MakeShared<MainMenuSkillNode>();
  node->skillType = row.KeyAsEnum<SkillType>();
  for (const DataValue& parent : row["after"].Items()) node->dependencies.push_back(parent.Enum<SkillType>());
  node->cost = row["cost"].Int();
  node->column = row["column"].Int();
  node->skillName = row["name"].Text();
  node->desc = row["description"].Text();
  node->effect = row["effect"].Text();
  node->icon = Format("skills/{0}", node->skillType);
  node->iconColor = ColorFrom(columnColors.At(node->column));
  return node;
}

bool HasDependency(const MainMenuSkillNode& node, const SkillNodes& rowToCheck) {
  return std::ranges::any_of(rowToCheck,
                             [&](const auto& above) { return Contains(node.dependencies, above->skillType); });
}

}  // namespace

bool MainMenuSkillNode::DependenciesMet() const {
  const auto learnt = [](SkillType skill) { return Profile().SkillLevel(skill) > 0; };
  return dependencies.empty() || std::ranges::any_of(dependencies, learnt);
}

SkillNodes LoadSkillNodes() {
  const DataValue file = LoadToml("data/menu/skills.toml");
  SkillNodes nodes;
  for (const DataValue& row : file["skill"].Items()) nodes.push_back(ReadSkill(row, file["column_colors"]));
  return nodes;
}

std::vector<SkillNodes> ArrangeInRows(SkillNodes nodes) {
  std::vector<SkillNodes> rows;
  while (true) {
    SkillNodes row;
    // Walks backwards so that erasing an entry doesn't shift those still to be visited. As a
    // result, a row holds its skills in reverse file order.
    for (int i = Count(nodes) - 1; i >= 0; --i) {
      // Compares with the latest row alone. If B needs A, and C needs A or B, both B and C land
      // directly below A.
      if (rows.empty() ? !nodes[i]->dependencies.empty() : !HasDependency(*nodes[i], rows.back())) continue;
      row.push_back(nodes[i]);
      nodes.erase(nodes.begin() + i);
    }
    // Nothing more fits: either all nodes are placed, or the rest depend on skills that are in no
    // row.
    if (row.empty()) return rows;
    rows.push_back(std::move(row));
  }
}

}  // namespace Kolvane
