/*
 * Installs the guide's controller, its scene and its HUD button separately; the button only asks
 * the controller to open the guide.
 */
#include "menu/guide/install.h"

#include "core/api/hud.h"
#include "core/api/service_handler.h"
#include "menu/guide/guide_controller.h"
#include "menu/guide/guide_screen.h"
#include "theme/controls.h"

namespace Kolvane {

void InstallGuideService(ServiceHandler& app) { app.AddController<GuideControllerContainer>(); }

void InstallGuide(GameObject& scene) {
  auto& guide = AddObjectWith<Guide_Object>(scene);
  // The pages have to be in place before the contents tree is filled from them on start.
  guide.MainSections = LoadGuidePages();
  BuildGuideScreen(guide);
}

void InstallGuideButton() {
  AddToHud(HudSlot::Tools,
           IconButton("icons/guide").Name("Guide").OnTap([] { GetController<IGuideController>().OpenGuide(""); }));
}

}  // namespace Kolvane
