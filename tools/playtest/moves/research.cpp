/*
 * Buys at most one skill a turn, from the first tree whose chosen node has its research button
 * enabled. NextPurchase picks the node from the tree's data, and Buy then goes through the menu
 * and sees off the unlock pop-up.
 */
#include "platform/base/containers.h"
#include "playtest/only_component.h"
#include "playtest/player.h"
#include "research/research_master.h"
#include "research/research_trees.h"
#include "research/ui/research_displayer.h"
#include "research/ui/research_menu.h"
#include "research/ui/skill_info.h"
#include "research/ui/unlock_pop_up.h"

namespace Kolvane {
namespace {

// Worth saving up for: the army's generations; development, builders and the capital's levels.
const std::array<std::vector<int>, 3> kPriorities = {
    {{1, 9, 16, 23, 31, 38, 44, 53}, {1, 3, 6, 11, 7, 14, 19, 15, 21}, {}}};

// The cheapest of the priorities within reach, or else of all nodes within reach.
SkillInfo& NextPurchase(const Research_Manager& tree) {
  // In a pair false sorts before true, so a priority that costs 50 goes before any other node that
  // costs 10. Cost decides only between two priorities or two others.
  const auto rank = [&](const SkillInfo& skill) {
    return std::pair(!Contains(kPriorities.at(ToInt(tree.tree())), skill.node.skillID), skill.node.cost);
  };
  Ref<SkillInfo> best;
  for (const Ref<SkillInfo>& skill : tree.display().allButtons) {
    if (skill->unlocked || !tree.areDependenciesUnlocked(*skill)) continue;
    if (!best || rank(*skill) < rank(*best)) best = skill;
  }
  return best ? *best : *tree.display().repeatableButton;
}

void Buy(Driver& game, ResearchTree tree, SkillInfo& skill) {
  Research_Menu& menu = OnlyComponent<Research_Menu>();
  menu.EnableMenu();
  if (!menu.IsOpen()) return;
  menu.switchTreePanel(tree);
  skill.DisplayInfo();
  menu.ResearchSelectedItem();
  auto& popUp = dynamic_cast<UnlockingResearchUIComponent&>(GetSystem<IResearchMaster>().UnlockingObject());
  // Dismissed again on each check until it is gone; only then is the menu closed.
  game.WaitUntil("the unlock pop-up to close", [&] {
    popUp.Dismiss();
    return !popUp.object().activeSelf();
  });
  menu.DisableMenu();
}

void Research(Driver& game) {
  for (ResearchTree tree : EnumValues<ResearchTree>()) {
    SkillInfo& skill = NextPurchase(GetSystem<Research_Master>().TreeOf(tree));
    // A priority within reach that cannot be bought yet holds back the cheaper nodes of its tree,
    // but not the other trees.
    if (skill.MakeResearchButtonEnabled()) return Buy(game, tree, skill);
  }
}

const Register<Move> kResearch({"research-buy", 10, Research});

}  // namespace

}  // namespace Kolvane
