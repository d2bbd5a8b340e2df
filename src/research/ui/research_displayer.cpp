/*
 * Turns a `SkillGraph` into a column of button rows, draws lines between neighbouring rows and
 * puts the repeatable node underneath. `InstantiateDisplay` has to run before `ReloadVisuals`,
 * because it creates the buttons, the connections and the repeater that are repainted there. The
 * references to the manager, the sheet and the content widget must be set before that, as each
 * button is built under the content and receives the other two. The manager's `skillDictionary` is
 * filled along the way, and `GetButton` reads from it.
 */
#include "research/ui/research_displayer.h"

#include "notifications/api/notification_system.h"
#include "platform/base/containers.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/link_line.h"
#include "research/research_manager.h"
#include "research/ui/skill_info.h"
#include "research/ui/tree_looks.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kTopMargin = 44;
constexpr float kRowHeight = 310;
// Nodes of one row stand two columns apart, and the narrowest five columns are 775 wide.
constexpr float kPlateWidth = 296;
constexpr Color kUnwalkedLine = kWhite.WithAlpha(0.25f);

}  // namespace

int Research_Displayer::width() {
  const Vec2 screen = Screen::size();
  // Whole division on purpose-cut whole numbers: 1080 by 1920 gives 1, 1920 by 1080 gives 0 and
  // 1080 by 2400 gives 2. A width below 1 is caught first, since it would become a division by
  // zero.
  const int tallness = screen.x < 1 ? 0 : static_cast<int>(screen.y) / static_cast<int>(screen.x);
  return tallness == 1 ? 900 : 775;
}

void Research_Displayer::InstantiateDisplay(const SkillGraph& graph) {
  // The order matters: the connections are read from `allButtonRows_`, which `DisplayTemplate`
  // fills. The repeatable node takes the row index after the last one of the graph.
  BuildTogether([&] {
    DisplayTemplate(graph);
    DisplayConnections();
    DisplayRepeatable(graph.repeatable, Count(graph.rows));
  });
  // One row more than the graph has, for the repeatable node: four rows give 44 + 5 * 310 = 1594.
  const float height = kTopMargin + static_cast<float>(Count(graph.rows) + 1) * kRowHeight;
  content->EditLayout().height = height;
}

void Research_Displayer::DisplayTemplate(const SkillGraph& graph) {
  for (const std::vector<int>& indices : graph.rows) {
    ButtonRow row;
    for (int index : indices) {
      // The row under construction is not in `allButtonRows_` yet, so the present count is its
      // index, 0 for the first.
      SkillInfo& skill = PlaceButton(graph.nodes.at(index), Count(allButtonRows_));
      researchManager->skillDictionary.Add(skill.node.skillID, skill);
      allButtons.push_back(skill);
      row.push_back(skill);
    }
    allButtonRows_.push_back(std::move(row));
  }
}

SkillInfo& Research_Displayer::PlaceButton(const SkillNode& node, int row) {
  // Column 2 is the middle and lands on 0. At a width of 775 the step is 155, so columns 0 to 4
  // stand at -310, -155, 0, 155 and 310.
  const int x = (node.column - kSkillColumns / 2) * (width() / kSkillColumns);
  Ref<SkillInfo> skill;
  SkillInfo::ButtonFor(node, kPlateWidth)
      .At(Place::Top, static_cast<float>(x), kTopMargin + static_cast<float>(row) * kRowHeight)
      .Into(skill)
      .Build(content);
  skill->researchTree = researchManager;
  skill->infoPanel = infoPanel;
  return *skill;
}

Research_Displayer::ButtonRow Research_Displayer::getDependentButtons(const SkillInfo& button,
                                                                      const ButtonRow& rowToCheck) {
  ButtonRow found = rowToCheck;
  std::erase_if(found, [&](const auto& other) { return !Contains(button.node.dependencies, other->node.skillID); });
  return found;
}

void Research_Displayer::DisplayConnections() {
  for (int row = 1; row < Count(allButtonRows_); ++row) {
    for (const Ref<SkillInfo>& skill : allButtonRows_[row]) {
      // Only the row directly above is searched, so a dependency that lies elsewhere gets no line.
      for (const Ref<SkillInfo>& above : getDependentButtons(*skill, allButtonRows_[row - 1])) {
        Ref<LinkLine> line;
        Node::Of<LinkLine>("Line").Fill().Into(line).Build(content)->SetAsFirstSibling();
        line->from = above->button;
        line->to = skill->button;
        connections_.push_back({above, line});
      }
    }
  }
}

void Research_Displayer::DisplayRepeatable(const SkillNode& node, int row) {
  // Kept out of `allButtons`, so the badge does not count it and `ReloadVisuals` has to repaint it
  // separately.
  repeatableButton = PlaceButton(node, row);
  repeater_ = repeatableButton->object().AddComponent<Infinite_Research_Component>();
  repeater_->researchType = researchManager->tree();
  repeater_->baseResearchPoints = node.cost;
}

void Research_Displayer::ReloadVisuals() {
  // Must come before `ShowState`, which would otherwise paint the price from before the last
  // purchase.
  repeater_->UpdateSkillInfoPoints();
  repeatableButton->ShowState();
  for (const Ref<SkillInfo>& skill : allButtons) skill->ShowState();
  for (const auto& [from, line] : connections_) line->SetColor(from->unlocked ? Palette::kGold : kUnwalkedLine);
}

void Research_Displayer::ReminderDisplayer() {
  if (!FindSystem<INotificationSystem>()) return;
  const auto forSale =
      std::ranges::count_if(allButtons, [](const auto& skill) { return skill->MakeResearchButtonEnabled(); });
  ReminderOf(LooksOf(researchManager->tree()).badge).ChangeReminderText(static_cast<int>(forSale));
}

Ref<SkillInfo> Research_Displayer::GetButton(int id) const {
  const Ref<SkillInfo>* found = researchManager->skillDictionary.Find(id);
  return found ? *found : nullptr;
}

}  // namespace Kolvane
