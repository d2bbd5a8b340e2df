/*
 * Answers whether a tutorial runs and whether it refuses an action.
 */
#include "core/api/tutorial_helper.h"

#include "core/api/audio_helper.h"

namespace Kolvane {

bool TutorialOn() { return GetSystem<ITutorialHelper>().TutorialOn(); }

bool RefusedByTutorial(bool (ITutorialHelper::*permission)() const) {
  const ITutorialHelper& tutorial = GetSystem<ITutorialHelper>();
  // The null check comes first, as a null member pointer must not be called.
  if (!tutorial.TutorialOn() || (permission && (tutorial.*permission)())) return false;
  Sounds().PlayDenySound();
  return true;
}

}  // namespace Kolvane
