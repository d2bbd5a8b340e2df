#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace Kolvane {

// Distances from the four sides of a rectangle.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  Rect Inside(const Rect& rect) const;
};

// How a widget places its children.
enum class Flow {
  Stack,   // on top of each other, each filling the widget or, with a fixed size, in its middle
  Row,     // left to right; when they do not fit, the widest give way
  Column,  // top to bottom; when they do not fit, scroll views give way
  Grid,    // in cells of equal width
};

enum class Alignment { Start, Center, End, Stretch };

// Where a widget hangs in its parent, in fractions from the top left (0, 0) to the bottom right (1, 1). On an axis
// where `min` and `max` differ it stretches between them; where they agree it has its own size and is aligned there.
struct Anchors {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

// What a widget asks of the layout. Sizes are canvas units.
struct Layout {
  static constexpr float kAuto = -1;
  static constexpr float kUnlimited = 1e6f;

  // Its own size; kAuto takes it from the content and lets the parent stretch it.
  float width = kAuto, height = kAuto;
  float minWidth = 0, minHeight = 0;
  float maxWidth = kUnlimited, maxHeight = kUnlimited;
  float aspect = 0;            // when above 0, the height is the width divided by this, or at least that with growY
  float tallest = 0;           // when above 0, the height is at most the width divided by this
  float growX = 0, growY = 0;  // its share of the space left over in a row, and in a column
  Edges margin;
  std::optional<Alignment> alignSelf;  // in place of the parent's `align`
  std::optional<Anchors> anchors;      // takes it out of the parent's flow, padding and size

  // Its children.
  Flow flow = Flow::Stack;
  Edges padding;
  float gap = 0;
  int columns = 0;                       // of a grid; 0 puts all cells in one row
  Alignment align = Alignment::Stretch;  // across the flow
  Alignment justify = Alignment::Start;  // along it; Stretch spreads the children out
};

}  // namespace Kolvane
