/*
 * Builds the button of one technology and keeps its look in step with the player's progress. A tap
 * selects the technology in its tree and opens the sheet, while `ShowState` repaints the button
 * from `unlocked` and from the tree's answers about dependencies and points. `researchTree` and
 * `infoPanel` are not set here but by the displayer that places the button, and must be there
 * before the first tap or repaint. The repeatable node adds a second component that renews its
 * price.
 */
#include "research/ui/skill_info.h"

#include "core/api/audio_helper.h"
#include "platform/base/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "research/research_manager.h"
#include "research/ui/research_info.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kButtonSize = 144;
constexpr Color kOutOfReach{0.5f, 0.5f, 0.5f, 1};

Node CostTag() {
  return Stack(Heading().FontSize(32)).Background(Palette::kWell, Skins::kRound).Padding(14, 0).MinWidth(52).Height(52);
}

Node NamePlate(const std::string& name, float width) {
  const Node plate = Stack(Caption(name).Lines(2)).Background(Palette::kWell, 18).Padding(12, 4).MaxWidth(width);
  return Column(plate).Align(Alignment::Center).Width(width);
}

}  // namespace

Node SkillInfo::ButtonFor(const SkillNode& node, float plateWidth) {
  // The highlight is 30 larger than the button, so 15 of it stand out on each side as a ring. The
  // tap handler is empty at this point; the real one is connected below, once there is a
  // `SkillInfo` to call.
  const Node button =
      Stack(Box(kClear, 42).Border(Palette::kGold, 9).Name("Highlight").Size(kButtonSize + 30).At(Place::Center),
            Icon(node.icon, 104).At(Place::Center, 0, -4))
          .Name(node.skillName)
          .Size(kButtonSize)
          .Then(Wear(Skins::Raised(Palette::kSand)))
          .OnTap([] {})
          .Silent();
  // The name and the price are no part of the button, so that they can still be read when it is grey.
  return Stack(button, CostTag().Name("Price").At(Place::TopRight, 26, -22),
               Icon("icons/check", 60).Name("Owned").At(Place::TopRight, 26, -24),
               NamePlate(node.skillName, plateWidth).At(Place::Top, 0, kButtonSize + 18))
      .Name("Technology")
      .Size(kButtonSize)
      .With<SkillInfo>([node](SkillInfo& skill) {
        Widget& whole = *skill.object().GetComponent<Widget>();
        // A copy of its own, so that a new price for the repeatable node leaves the graph
        // unchanged.
        skill.node = node;
        skill.button = skill.object().GetComponentInChildren<Button>();
        skill.button->onClick.Connect(skill, [&skill] { skill.DisplayInfo(); });
        // These names have to match the ones given in the layout above.
        skill.highlight_ = Node::Part(whole, "Highlight");
        skill.ownedMark_ = Node::Part(whole, "Owned");
        skill.costTag_ = Node::Part(whole, "Price");
        skill.costText_ = skill.costTag_->object().GetComponentInChildren<Text>();
      });
}

void SkillInfo::Selected() { researchTree->setSelected(this); }

bool SkillInfo::MakeResearchButtonEnabled() const { return researchTree->CanBuy(*this); }

void SkillInfo::DisplayInfo() {
  // The sheet's buy button passes no technology along, so this one is recorded as selected before
  // the sheet appears.
  Selected();
  infoPanel->Show(*this);
  Sounds().PlayAClick(0);
}

void SkillInfo::ShowState() const {
  const bool available = researchTree->areDependenciesUnlocked(*this);
  // Grey is for nodes neither owned nor within reach. One within reach but too expensive keeps its
  // full colour and its ring, and only the price tag shows `kWell` instead of `kGain`.
  button->tint = unlocked || available ? kWhite : kOutOfReach;
  button->SetColor(unlocked ? Palette::kGold : Palette::kSand);
  highlight_->SetVisible(available && !unlocked);
  ownedMark_->SetVisible(unlocked);
  costTag_->SetVisible(!unlocked);
  costTag_->SetColor(MakeResearchButtonEnabled() ? Palette::kGain : Palette::kWell);
  costText_->SetText(ToText(node.cost));
}

void Infinite_Research_Component::UpdateSkillInfoPoints() {
  SkillInfo& skill = *object().GetComponent<SkillInfo>();
  // Counted from the base and not from the last price, so repeated refreshes do not add up: base 5
  // after three purchases costs 8.
  skill.node.cost = baseResearchPoints + ResearchProgress::Of(researchType).repeatableTimes;
  // An unlocked node is reported as already researched, so the flag is cleared to keep this one
  // for sale.
  skill.unlocked = false;
}

}  // namespace Kolvane
