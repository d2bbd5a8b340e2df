/*
 * Sets up the three trees at the start, answers for their points and passes purchases on to them.
 * For each tree, InitializeService builds the buttons from the graph, then either restores the
 * save or gives the starting points. From then on the managers hold the live points, and Save
 * copies them back into the record.
 */
#include "research/research_master.h"

#include "core/api/data_handler.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"
#include "research/research_manager.h"
#include "research/ui/research_displayer.h"
#include "research/ui/research_info.h"
#include "research/ui/skill_info.h"

namespace Kolvane {
namespace {

// Marks the nodes as bought without applying their effects, which are already in the saved
// records. An id without a button is logged and skipped, and the rest is still restored.
void Restore(Research_Manager& tree) {
  const ResearchProgress progress = ResearchProgress::Of(tree.tree());
  for (int id : progress.unlockedIDs) {
    if (const Ref<SkillInfo> skill = tree.display().GetButton(id)) {
      skill->Unlock();
    } else {
      Log::Error("The save names the {0} technology {1}, which does not exist.", tree.tree(), id);
    }
  }
  tree.SetPoints(progress.savedPoints);
}

bool IsComplete(const Ref<Research_Manager>& tree) {
  return ResearchProgress::Of(tree->tree()).unlockedIDs.size() >= tree->skillDictionary.size();
}

}  // namespace

Shared<IResearchMaster> ResearchSystemContainer::CreateNewSystem() { return MakeShared<Research_Master>(*this); }

void Research_Master::InitializeService() {
  for (const Ref<Research_Manager>& tree : scene_.trees) {
    const SkillGraph graph = LoadSkillGraph(tree->tree());
    // The buttons have to exist before Restore looks them up, and the visuals come last so that
    // they show the restored state.
    tree->display().InstantiateDisplay(graph);
    if (IsContinuedCampaign()) {
      Restore(*tree);
    } else {
      tree->SetPoints(graph.startingPoints);
    }
    tree->display().ReloadVisuals();
  }
}

void Research_Master::Save(AllSaveClasses&) {
  for (const Ref<Research_Manager>& tree : scene_.trees)
    ResearchProgress::Of(tree->tree()).savedPoints = tree->points();
}

int Research_Master::Points(ResearchTree tree) const { return TreeOf(tree).points(); }

void Research_Master::SetPoints(ResearchTree tree, int points) { TreeOf(tree).SetPoints(points); }

ResearchTree Research_Master::currentSelectedResearchType() const {
  // Military needs no check, being the answer in either case.
  for (ResearchTree tree : {ResearchTree::Intatergence, ResearchTree::Stability}) {
    if (TreeOf(tree).selectedSkillInfo) return tree;
  }
  return ResearchTree::Military;
}

void Research_Master::infoOff() {
  scene_.InfoPanel->object().SetActive(false);
  for (const Ref<Research_Manager>& tree : scene_.trees) tree->setSelected(nullptr);
}

void Research_Master::unlockSkill() {
  for (const Ref<Research_Manager>& tree : scene_.trees) {
    if (!tree->selectedSkillInfo) continue;
    tree->unlockSelected();
    // This clears the selection in all trees, so one call buys from one tree at most. It also runs
    // when the purchase was refused.
    infoOff();
  }
  Log::Info("M Research Count: {0}", TreeOf(ResearchTree::Military).skillDictionary.size());
  // Checked on each call, and true only once every tree has as many ids recorded as its dictionary
  // has nodes.
  if (std::ranges::all_of(scene_.trees, IsComplete)) UnlockAchievement("Biggest Brain");
}

}  // namespace Kolvane
