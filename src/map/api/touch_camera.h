#pragma once

#include <array>
#include <optional>

#include "platform/scene/game_object.h"

namespace Kolvane {

class Camera;
struct Touch;

// On the map's camera: one finger drags it, two or the wheel zoom it, and the game glides it to places.
class TouchCamera : public Component {
 public:
  // Throws outside the game scene.
  static TouchCamera& Main();

  // Glides until it arrives, and meanwhile ignores the player.
  void GlideTo(GameObject& target);
  // These give up after 1.5 seconds.
  void PanToLocation(GameObject& target);
  void PanToCapital();
  Routine panEnumerator(Ref<GameObject> target);

  void JumpTo(Vec2 place);
  // Slides just far enough for the place to lie in this part of the canvas. The player stays in control meanwhile.
  // Without `slide` it jumps there, as when the window changes under the map.
  void BringIntoView(Vec2 place, const Rect& area, bool slide = true);
  void CheckTransformWithinBounds(GameObject& transform) const;

  Ref<Camera> BattleCamera;   // optional: zooms along
  float distanceCounter = 0;  // how far the finger has been dragged, on the canvas
  Ref<GameObject> panTarget;
  float speed = 1;  // the share of the remaining way that a pan covers in a second
  bool pan = false;
  float zoomSpeed = 0.2f;
  float zoomMax = 0;
  float zoomMin = 0;
  float scrollXMax = 0;
  float scrollXMin = 0;
  float scrollYMax = 0;
  float scrollYMin = 0;

 protected:
  // Before the services start: the map puts the camera on the capital.
  int CreationOrder() const override { return -200; }
  void OnCreate() override;

 private:
  void OnFrame() override;
  // Tells whether the pan goes on.
  bool StepPan();
  void Drag(const Touch& touch);
  void Zoom(float pinch);
  Routine Slide(Vec2 way);

  bool count = true;  // the next movement is the first of this touch
  std::optional<Vec2> oldTouchPosition;
  Vec2 savedTouchPosition;
  RoutineHandle sliding_;
};

}  // namespace Kolvane
