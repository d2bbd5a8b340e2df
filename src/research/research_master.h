/*
 * Ties the research service to the scene. The container holds the references to the trees, the
 * panel and the pop-up, and creates the service, which reaches them through it at each call; they
 * can thus be filled in after the service is made, but before it is used.
 */
#pragma once

#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "research/api/research.h"

namespace Kolvane {

class Research_Info;
class Research_Manager;

class ResearchSystemContainer final : public SystemContainer<IResearchMaster> {
 public:
  Ref<Research_Info> InfoPanel;
  Ref<IAnnounceUnlock> UnlockResearch;
  // TreeOf indexes this by the enum's value, so the order must match.
  std::array<Ref<Research_Manager>, 3> trees;  // by ResearchTree

 private:
  Shared<IResearchMaster> CreateNewSystem() override;
};

// Builds and restores the three trees, and is everyone's way to their points.
class Research_Master final : public IResearchMaster, public ISaveable, public DependsOn<IGameSaver> {
 public:
  explicit Research_Master(ResearchSystemContainer& scene) : scene_(scene) {}

  void InitializeService() override;
  void Save(AllSaveClasses& SaveData) override;
  int Points(ResearchTree tree) const override;
  void SetPoints(ResearchTree tree, int points) override;
  IAnnounceUnlock& UnlockingObject() override { return *scene_.UnlockResearch; }
  ResearchTree currentSelectedResearchType() const override;
  void infoOff() override;
  void unlockSkill() override;

  Research_Manager& TreeOf(ResearchTree tree) const { return *scene_.trees.at(ToInt(tree)); }

 private:
  // The container must outlive the service.
  ResearchSystemContainer& scene_;
};

}  // namespace Kolvane
