/*
 * Places the statue on the main interface with its image switched off, and switches that image on
 * when the statue is uncovered.
 */
#include "notifications/ui/rad_statue.h"

#include "core/api/hud.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kStatueName = "Rad Statue Easter Egg";

}  // namespace

void BuildRadStatue() {
  Icon("landmarks/rad_statue", 220)
      .Name(kStatueName)
      .At(Place::Bottom, 0, -190)
      .Set<Image>([](Image& statue) { statue.SetEnabled(false); })
      .Build(MainInterface());
}

// The child is looked up by name and used unchecked, so BuildRadStatue must have run on the same
// interface before.
void UncoverRadStatue() { MainInterface().FindChild(kStatueName)->GetComponent<Image>()->SetEnabled(true); }

}  // namespace Kolvane
