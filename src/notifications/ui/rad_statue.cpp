#include "notifications/ui/rad_statue.h"

#include "platform/scene/scenes.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kStatueName = "Rad Statue Easter Egg";

}  // namespace

void BuildRadStatue(GameObject& scene) {
  const Node statue = Icon("landmarks/rad_statue", 220).Name(kStatueName).At(Place::Bottom, 0, -190);
  Stack(statue).Name("Rad Statue Screen").Layer(UiLayer::Hud).Build(scene)->GetComponentInChildren<Image>()->SetEnabled(false);
}

void UncoverRadStatue() { Scenes::Find(kStatueName)->GetComponent<Image>()->SetEnabled(true); }

}  // namespace Kolvane
