/*
 * Looks up a shown slider by name, throws when there is none, and drags from the middle of its
 * track to 20 beyond its right edge, at the same height.
 */
#include "playtest/sliders.h"

#include "platform/scene/scenes.h"
#include "platform/ui/slider.h"

namespace Kolvane {

void DragToEnd(Driver& game, const std::string& name) {
  game.Wait(0.5);
  const GameObject* slider = Scenes::ActiveRoot().Search(
      [&](GameObject& object) { return object.activeInHierarchy() && object.name() == name; });
  if (!slider) throw PlayError("No " + name + " is shown.");
  const Rect track = slider->GetComponent<Slider>()->screenRect();
  game.Drag(track.center(), {track.xMax() + 20, track.center().y});
}

}  // namespace Kolvane
