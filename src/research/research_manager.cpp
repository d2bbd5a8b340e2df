/*
 * Holds the rules for buying a node and carries a purchase out. unlockSelected checks the
 * selection, marks the node, takes the points and passes on to activateResearch, which announces
 * the node, records it for the save and calls the tree's own ApplyEffect. The live points stay in
 * the manager; ResearchProgress reaches the saved record.
 */
#include "research/research_manager.h"

#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "research/api/research_data.h"
#include "research/ui/research_displayer.h"
#include "research/ui/skill_info.h"

namespace Kolvane {

// The result holds references into the live record, so writing through it changes the save data
// itself, even where the result is const.
ResearchProgress ResearchProgress::Of(ResearchTree tree) {
  auto& data = GetData<ResearchData>();
  if (tree == ResearchTree::Military)
    return {data.mTechs, data.mPoints, data.MilitaryUnlockedIDs, data.mRepeatableTimes};
  if (tree == ResearchTree::Stability)
    return {data.sTechs, data.sPoints, data.StabilityUnlockedIDs, data.sRepeatableTimes};
  return {data.iTechs, data.iPoints, data.IntatergenceUnlockedIDs, data.iRepeatableTimes};
}

Research_Displayer& Research_Manager::display() const { return *object().GetComponent<Research_Displayer>(); }

void Research_Manager::SetPoints(int points) {
  // Set before the badge is recounted, since the points decide what can be bought.
  Points_ = points;
  display().ReminderDisplayer();
}

// One unlocked dependency is enough: a node after 4 and 7 opens with either. The lookup needs each
// dependency in the dictionary, which the checks on reading the graph ensure for its nodes.
bool Research_Manager::areDependenciesUnlocked(const SkillInfo& skill) const {
  const auto isUnlocked = [this](int id) { return skillDictionary.at(id)->unlocked; };
  return skill.starter() || std::ranges::any_of(skill.node.dependencies, isUnlocked);
}

bool Research_Manager::CanBuy(const SkillInfo& skill) const {
  return !skill.unlocked && skill.node.cost <= Points_ && areDependenciesUnlocked(skill);
}

void Research_Manager::unlockSelected() {
  if (!selectedSkillInfo) {
    Log::Warning("No skill selected in {0}", object().name());
    return;
  }
  if (!CanBuy(*selectedSkillInfo)) return;
  selectedSkillInfo->Unlock();
  // This must follow the CanBuy check, which compares the cost with the points still unspent.
  SetPoints(Points_ - selectedSkillInfo->node.cost);
  activateResearch();
  display().ReloadVisuals();
  Sounds().PlayUISound("research_unlock");
}

void Research_Manager::activateResearch() {
  const SkillNode& node = selectedSkillInfo->node;
  GetSystem<IResearchMaster>().UnlockingObject().DoUnlockingEffect(tree_, node.skillName, node.effect, node.icon);
  const ResearchProgress progress = ResearchProgress::Of(tree_);
  // The repeatable node is only counted. Its id stays out of the list, whose length is compared
  // with a dictionary that lacks that node too.
  if (node.skillID == kRepeatableNodeId) {
    ++progress.repeatableTimes;
  } else {
    progress.unlockedIDs.push_back(node.skillID);
  }
  ++progress.techs;
  ApplyEffect(node.skillID);
  Log::Info(tree_ == ResearchTree::Intatergence ? "{0} is being activated in {1}" : "{0} activated in {1}",
            node.skillName, object().name());

  FactionData& player = FactionOf(Factions::Russet);
  player.SetResearchLevel(player.ResearchLevel() + 1);
}

}  // namespace Kolvane
