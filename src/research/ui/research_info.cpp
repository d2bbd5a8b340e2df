/*
 * Builds the technology sheet and fills it from a `SkillInfo`. `BuildUnder` creates it hidden and
 * wires its buy and close taps to the `Research_Menu`; `Show` then rewrites its contents for the
 * given technology and makes it visible. One test, `MakeResearchButtonEnabled`, decides whether
 * the purchase button or the line with the reason appears, so the two never stand side by side.
 */
#include "research/ui/research_info.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "research/research_manager.h"
#include "research/ui/research_menu.h"
#include "research/ui/skill_info.h"
#include "research/ui/tree_looks.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Color kUnaffordable{1, 0, 0, 1};

// Empty when it can be bought.
std::string WhyNotForSale(const SkillInfo& skill) {
  const Research_Manager& tree = *skill.researchTree;
  if (skill.unlocked) return "Already researched.";
  // Dependencies are judged before points, so a node out of reach names what is missing first,
  // even if the points are short as well.
  if (tree.areDependenciesUnlocked(skill)) return tree.CanBuy(skill) ? "" : "Not enough points. Towers make more.";
  std::vector<std::string> names;
  for (int id : skill.node.dependencies) names.push_back(tree.skillDictionary.at(id)->node.skillName);
  // Any one dependency is enough, hence the "or": for A and B the text is "First research A or B."
  return Format("First research {0}.", Join(names, " or "));
}

}  // namespace

std::string WithLineBreaks(std::string_view text) { return Replace(text, "\\n", "\n"); }

Research_Info& Research_Info::BuildUnder(GameObject& parent, Research_Menu& controller) {
  auto& info = parent.AddChild("Research Info").AddComponent<Research_Info>();
  const Node words =
      Column(Heading().Left().Into(info.extraTitle), Caption().Left().Into(info.description)).Gap(6).Grow();
  const Node purchase =
      Row(StatPill("icons/research").Width(220).Into(info.cost).Into(info.costImage), Label().Grow().Into(info.status),
          PrimaryButton("Research")
              .Name("Buy Research")
              .Grow()
              .Into(info.researchButton)
              .OnTap(controller, &Research_Menu::ResearchSelectedItem))
          .MinHeight(120);
  // The empty pictures and texts are filled by `Show`.
  Sheet("", Row(Icon("", 170).Into(info.sprite), words).Gap(30), Inset(Label().Into(info.effect)), purchase)
      .Name("Technology Sheet")
      .OnClose(controller, &Research_Menu::DisableTechnologyInfo)
      .Into(info.rName)
      .Build(info);
  info.cost->EditStyle().outlined = true;
  info.object().SetActive(false);
  return info;
}

void Research_Info::Show(const SkillInfo& skill) {
  const bool forSale = skill.MakeResearchButtonEnabled();
  sprite->SetPicture(skill.node.icon);
  rName->SetText(skill.node.skillName);
  extraTitle->SetText(skill.node.extraTitle);
  description->SetText(WithLineBreaks(skill.node.desc));
  effect->SetText(WithLineBreaks(skill.node.effect));
  cost->SetText(ToText(skill.node.cost));
  // Red marks a technology that is neither owned nor for sale, whether points or dependencies are
  // missing. An owned one stays white although it cannot be bought again.
  cost->SetColor(skill.unlocked || forSale ? kWhite : kUnaffordable);
  // The icon follows the tree selected in the research master, not the skill itself, so that
  // selection has to be right before `Show` is called.
  costImage->SetPicture(LooksOf(GetSystem<IResearchMaster>().currentSelectedResearchType()).costIcon);
  status->SetText(WhyNotForSale(skill));
  status->SetVisible(!forSale);
  researchButton->SetActive(forSale);
  object().SetActive(true);
}

}  // namespace Kolvane
