/*
 * Builds the sequencer and its overlay, then links both with the TutorialSystemContainer that the
 * scene must already hold.
 */
#include "tutorial/install.h"

#include "tutorial/stage_sequencer.h"
#include "tutorial/ui/tutorial_overlay.h"

namespace Kolvane {

void InstallTutorials(GameObject& scene) {
  auto& sequencer = AddObjectWith<StageSequencer>(scene);
  // Inactive until something activates it, the state to which Finish returns it.
  sequencer.object().SetActive(false);
  sequencer.overlay = TutorialOverlay::AddTo(scene, sequencer);

  TutorialSystemContainer& container = *scene.GetComponentInChildren<TutorialSystemContainer>();
  sequencer.container = container;
  container.TutorialManager = sequencer;
  container.TutorialSceneObjects = {sequencer.overlay->object()};
}

}  // namespace Kolvane
