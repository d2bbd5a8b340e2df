#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Kolvane {

class DrawList;

// The rounded box drawn behind a widget's content. The default draws nothing.
struct Skin {
  Color fill{0, 0, 0, 0};
  float radius = 0;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  float lip = 0;       // a darker edge along the bottom, which makes the box stand out
  float shadow = 0;    // how far below it a soft shadow falls
  bool gloss = false;  // a highlight along the top
};

// What a widget inherits from those above it when it is drawn.
struct Paint {
  Color ink{0, 0, 0, 1};  // for texts without a colour of their own
  Color tint{1, 1, 1, 1};
  bool grey = false;  // it is part of a disabled control

  Color Tinted(Color color) const;
};

void DrawSkin(DrawList& list, const Rect& rect, const Skin& skin, const Paint& paint);

// Whether it needs a dark surface or outline to be read.
inline bool IsLight(Color color) { return color.Brightness() > 0.55f; }

}  // namespace Kolvane
