#pragma once

#include <vector>

#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "platform/base/signal.h"

namespace Kolvane {

// Plays a tutorial stage by stage. The stages open and close parts of the game through `ITutorialHelper`, and the last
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
  void TurnOnRivalryTutorial() { ReturnService().EnableRivalAlignmentTutorial(); }

  Ref<TutorialSequencer> TutorialManager;
  // Shown only during a tutorial.
  std::vector<Ref<GameObject>> TutorialSceneObjects;
  Signal<> onPlayerQuit;

 private:
  Shared<ITutorialHelper> CreateNewSystem() override;
  void OnQuit() override { onPlayerQuit.Emit(); }
};

}  // namespace Kolvane
