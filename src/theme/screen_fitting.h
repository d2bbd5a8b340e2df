#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// Fits the widget on its object to the device's safe area when it is created.
class AdjustSafeArea : public Component {
 public:
  void ApplySafeArea(Rect area);

  Ref<Widget> Panel;

 protected:
  void OnCreate() override;
  virtual Anchors AnchorsFor(Anchors safe) const { return safe; }
};

// Only the top and right edges follow the safe area.
class AdjustTopSafeArea : public AdjustSafeArea {
 protected:
  Anchors AnchorsFor(Anchors safe) const override { return {{0, safe.min.y}, {safe.max.x, 1}}; }
};

// Scales its object by how the screen's proportions compare with those it was designed for.
class UIComponentScale : public Component {
 public:
  float CurrentRatio() const;

  float WidthBaseRatio = 9;
  float HeightBaseRatio = 16;
  bool OnlyScaleDown = false;
  bool OnlyScaleUp = false;
  Ref<GameObject> thisTransform;
  float previousRatioScale = 1;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Kolvane
