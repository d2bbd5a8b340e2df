#include "app/pending/stand_in.h"
#include "core/api/tutorial_system.h"

namespace Kolvane {
namespace {

// Ends any tutorial on the next frame, so that the clock can run.
class SequencerStandIn final : public TutorialSequencer {
 public:
  void StartTutorial(int) override { StartRoutine(End()); }
  void NextStage() override {}
  int ActiveStageIndex() const override { return 0; }

 private:
  static Routine End() {
    co_await NextFrame();
    GetSystem<ITutorialHelper>().EndTutorial();
  }
};

const StandInInstaller kSequencer(+[](GameObject& scene) {
  scene.GetComponentInChildren<TutorialSystemContainer>()->TutorialManager = AddObjectWith<SequencerStandIn>(scene);
});

}  // namespace
}  // namespace Kolvane
