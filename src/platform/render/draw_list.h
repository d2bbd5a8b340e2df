#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/affine.h"
#include "platform/render/font.h"

namespace Kolvane {

struct PictureInfo;

struct PictureStyle {
  Color tint{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  // Nine-slice: a border this wide, in the picture's own units, keeps its size. 0 stretches it all.
  float slice = 0;
  // Radial fill: the share that shows, swept from twelve o'clock.
  float fill = 1;
  bool fillClockwise = true;
  bool grey = false;  // drained of colour, as on a disabled button

  bool operator==(const PictureStyle&) const = default;
};

// A rectangle with round corners; a radius of half the shorter side or more makes a pill or a disc.
// The outline lies inside the rectangle. Either colour may be clear.
struct BoxStyle {
  Color fill{1, 1, 1, 1};
  float radius = 0;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;

  bool operator==(const BoxStyle&) const = default;
};

// The outline grows outwards and does not count towards the measured width.
struct GlyphStyle {
  Font font{};
  Color color{0, 0, 0, 1};
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;

  bool operator==(const GlyphStyle&) const = default;
};

struct PictureShape {
  const PictureInfo* picture;
  Rect rect;
  PictureStyle style;

  bool operator==(const PictureShape&) const = default;
};

struct BoxShape {
  Rect rect;
  BoxStyle style;

  bool operator==(const BoxShape&) const = default;
};

struct LineShape {
  std::vector<Vec2> points;
  float width;
  Color color;

  bool operator==(const LineShape&) const = default;
};

struct TextShape {
  std::string text;
  Rect rect;  // the measured width by the font's line height
  GlyphStyle style;

  bool operator==(const TextShape&) const = default;
};

struct DrawCommand {
  std::variant<PictureShape, BoxShape, LineShape, TextShape> shape;
  Affine transform;  // from the shape's coordinates to the canvas
  Rect clip;         // on the canvas
  float opacity;

  bool operator==(const DrawCommand&) const = default;
};

// One frame's drawing, first to last, for the host to carry out. Coordinates are the canvas's (see
// screen.h) until they are transformed. What would be clipped away or invisible is dropped.
class DrawList {
 public:
  // Puts back the transform, clip and opacity when it ends.
  class Scope;

  // Empties the list for a canvas of this size.
  void Reset(Vec2 canvasSize, Color background = {0, 0, 0, 1});

  // Each adds to the state in force, for what is drawn from now on.
  void Transform(const Affine& transform);
  void Translate(Vec2 offset);
  void ScaleAbout(Vec2 pivot, Vec2 factor);
  void RotateAbout(Vec2 pivot, float degreesClockwise);
  void Clip(const Rect& rect);  // a turned rectangle clips to its upright bounds
  void Fade(float opacity);

  // Stretches the picture over the rectangle. An empty name or a null picture draws nothing.
  void AddPicture(std::string_view name, const Rect& rect, const PictureStyle& style = {});
  void AddPicture(const PictureInfo* picture, const Rect& rect, const PictureStyle& style = {});
  void AddBox(const Rect& rect, const BoxStyle& style);
  // A line through the points, with round ends and joins.
  void AddLine(std::span<const Vec2> points, float width, Color color);
  // One run of plain text; `topLeft` is the corner of its line, `font.ascent()` above the baseline.
  void AddText(std::string_view text, Vec2 topLeft, const GlyphStyle& style);

  // Whether anything inside the rectangle could show, so that a caller can skip a whole subtree.
  bool Shows(const Rect& rect) const;

  const Affine& transform() const { return state_.transform; }
  Color background() const { return background_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Whether the two paint the same picture.
  bool operator==(const DrawList& other) const {
    return background_ == other.background_ && commands_ == other.commands_;
  }

 private:
  struct State {
    Affine transform;
    Rect clip{};
    float opacity = 1;
  };

  template <class Shape>
  void Add(Shape shape);

  State state_;
  Color background_{0, 0, 0, 1};
  std::vector<DrawCommand> commands_;
};

class DrawList::Scope {
 public:
  explicit Scope(DrawList& list) : list_(list), saved_(list.state_) {}
  ~Scope() { list_.state_ = saved_; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  DrawList& list_;
  State saved_;
};

}  // namespace Kolvane
