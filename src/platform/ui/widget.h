#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/layout.h"
#include "platform/ui/skin.h"

namespace Kolvane {

// A rectangle of the interface, and the base of texts, images, buttons and the rest. An object carries at most one.
// The widgets on its child objects are laid out inside it and drawn over it in sibling order; the object's local
// scale and rotation turn it about its centre. Disabling the component hides its own picture but not its children.
class Widget : public Component {
 public:
  // Activates or deactivates its object. A hidden widget takes no space.
  void SetVisible(bool visible);
  bool visible() const;
  // Destroys every child object, as before a list is filled anew.
  void Clear();

  // A text's letters, an image's tint, and for all others the skin's fill.
  virtual Color color() const { return skin.fill; }
  virtual void SetColor(Color color) { skin.fill = color; }

  const Layout& layout() const { return layout_; }
  // For a change: the layout is worked out again before it is next needed.
  Layout& EditLayout();
  // Where the layout put it, from its parent's top left corner. Also right while it is hidden.
  Rect rect();
  // Its upright bounds on the screen's canvas as drawn, scrolling included.
  Rect screenRect();
  // The same where the layout last put it, without working the layout out again: for one who knows that nothing
  // that the layout reads has changed since, as when only the widget or the camera has moved.
  Rect screenRectAsPlaced() const;
  // A point of the screen's canvas, seen from its own top left corner.
  Vec2 FromScreen(Vec2 point);

  Skin skin;
  Vec2 offset{0, 0};         // moves it from its place (y down) without disturbing the layout
  float opacity = 1;         // of it and all inside it
  std::optional<Color> ink;  // the colour of the texts inside it that have none of their own
  bool clips = false;        // what sticks out of it is cut off
  bool blocksTaps = false;   // nothing beneath it can be touched
  bool popsIn = false;       // it springs into view whenever it is shown

 protected:
  // A subclass that overrides this calls it.
  void OnEnable() override;

  // The size of what it draws itself, without padding or children.
  virtual float ContentWidth() { return 0; }
  virtual float ContentHeight(float /*width*/) { return 0; }
  // A blank widget leaves no gap in a row or a column.
  virtual bool IsBlank() const { return false; }
  // Draws it, from (0, 0) to `size`, and may change the paint that its children get.
  virtual void Draw(DrawList& list, Vec2 size, Paint& paint);
  virtual void DrawOverChildren(DrawList&, Vec2 /*size*/, const Paint&) {}
  // How far its children are moved from their places.
  virtual Vec2 childOffset() const { return {0, 0}; }

 private:
  friend class LayoutPass;
  friend class WidgetTree;

  // What the last layout found.
  struct Placement {
    unsigned measuredAt = 0;
    unsigned arrangedAt = 0;
    float naturalWidth = 0;
    float heightsForWidth = -1;
    float preferredHeight = 0;
    float leastHeight = 0;
    Rect rect{};
    std::vector<Widget*> children;  // valid only while `measuredAt` is the current layout version
  };

  Layout layout_;
  Placement placement_;
  double shownAt_ = 0;
};

}  // namespace Kolvane
