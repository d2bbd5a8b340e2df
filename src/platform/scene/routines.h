#pragma once

#include "platform/scene/routine.h"

namespace Kolvane {

class Component;

// The engine's list of started routines.
class Routines {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void ResumeDue();
  static void ResumeAtEndOfFrame();
  // Frees the routines that have ended, with their local variables.
  static void DropEnded();

  // Changes whenever the host's routines are all stopped.
  static unsigned GenerationOf(const Component& host);
};

}  // namespace Kolvane
