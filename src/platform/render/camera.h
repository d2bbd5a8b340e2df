#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace Kolvane {

// An orthographic camera, centred on its object. The world is drawn through the main one.
class Camera : public Component {
 public:
  // The last enabled one whose `isMain` is set; may be empty.
  static Ref<Camera> Main();

  // From the world to the canvas. With no main camera, that of a default one at the origin.
  static Affine MainView();
  static Rect MainViewBounds();
  static Vec2 WorldToCanvas(Vec2 place);
  static Vec2 CanvasToWorld(Vec2 point);

  float orthographicSize = kDefaultSize;  // half the height in view on a 9:16 canvas, in world units
  Color background = kBlack;
  bool isMain = true;

 protected:
  void OnEnable() override;

 private:
  static constexpr float kDefaultSize = 5;
};

}  // namespace Kolvane
