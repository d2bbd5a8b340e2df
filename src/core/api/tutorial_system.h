#pragma once

#include <vector>

#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "platform/base/signal.h"

namespace Kolvane {

// Plays a tutorial stage by stage. The stages open and close parts of the game through the container, and the last
// one calls its `EndTutorial`.
class TutorialSequencer : public Component {
 public:
  static constexpr int kMainTutorial = 0;
  static constexpr int kRivalryTutorial = 1;
  static constexpr int kSiegeTutorial = 2;

  virtual void StartTutorial(int index) = 0;
  virtual void NextStage() = 0;
  virtual int ActiveStageIndex() const = 0;
};

// Whoever builds the sequencer finds this in the game scene and sets its fields.
class TutorialSystemContainer final : public SystemContainer<ITutorialHelper> {
 public:
  // What the stages may ask of the service.
  void EnableTutorialObjects() { ReturnService().EnableTutorialObjects(); }
  void EndTutorial() { ReturnService().EndTutorial(); }
  void NextStage() { ReturnService().NextStage(); }
  void TurnOnTutorial() { ReturnService().TurnOnTutorial(); }
  void TurnOnRivalryTutorial() { ReturnService().EnableRivalAlignmentTutorial(); }
  void SetMilitaryIntatergencePercent(float percent) { ReturnService().SetMilitaryIntatergencePercent(percent); }

  void TapOnlyCapital() { ReturnService().TapOnlyCapital(); }
  void TapOnlyEnemyLand() { ReturnService().TapOnlyEnemyLand(); }
  void TapOnlyPlayerLandAccess() { ReturnService().TapOnlyPlayerLandAccess(); }
  void RemoveAllLandTapPermissions() { ReturnService().RemoveAllLandTapPermissions(); }
  void OnlyAttack() { ReturnService().OnlyAttack(); }
  void OnlyBuild() { ReturnService().OnlyBuild(); }
  void OnlySpy() { ReturnService().OnlySpy(); }
  void RemoveAllLandButtonPermissions() { ReturnService().RemoveAllLandButtonPermissions(); }
  void MenuOnlyFactions() { ReturnService().MenuOnlyFactions(); }
  void MenuOnlyMilitary() { ReturnService().MenuOnlyMilitary(); }
  void MenuOnlyResearch() { ReturnService().MenuOnlyResearch(); }
  void RemoveAllMenuPermissions() { ReturnService().RemoveAllMenuPermissions(); }

  Ref<TutorialSequencer> TutorialManager;
  // Shown only during a tutorial.
  std::vector<Ref<GameObject>> TutorialSceneObjects;
  Signal<> onPlayerQuit;

 private:
  Shared<ITutorialHelper> CreateNewSystem() override;
  void OnQuit() override { onPlayerQuit.Emit(); }
};

}  // namespace Kolvane
