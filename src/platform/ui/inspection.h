#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

// The interface as a player sees it, for tests and tools that play the game. Points are on the screen's canvas.
// Hidden and covered widgets do not count; those that are merely scrolled out of view do.
namespace Kolvane {
class Widget;
}

namespace Kolvane::Ui {

// Without their tags, in drawing order.
std::vector<std::string> VisibleTexts();
// Whether a visible text contains this. A line break counts as a space.
bool ShowsText(std::string_view text);

struct TapTarget {
  std::string label;  // its first text; empty when it has none
  std::string name;   // of its object
  bool interactable = true;
  std::optional<Vec2> point;  // where to tap it; none while it is scrolled out of view
};

// The buttons, toggles, sliders and text fields, in drawing order.
std::vector<TapTarget> TapTargets();

struct Reached {
  std::optional<Vec2> point;
  std::string problem;  // when there is no point: it is missing, disabled, covered or off the screen
};

// Finds the control with this text or object name, scrolls it into view and tells where to tap it.
Reached Reach(std::string_view label);

struct Seen {
  Rect area;  // the letters of a text, or a control, as far as they show
  bool text = false;
  std::string name;  // as the layout check names it
};

// What can be read or tapped on the screens drawn below this canvas order, and in the world. The game's own guidance
// uses it to keep out of the way.
std::vector<Seen> SeenBelow(int canvasOrder);

struct SeenText {
  std::vector<Rect> lines;  // as far as they show, from the first, with the tops and tails of their letters
  std::string text;
};

// The texts on the screens drawn below this canvas order and those on the map, and the small buttons, icons and badges
// of the screens and of the map, such as a page's close button, a tab's badge or a battle's board on the map, each as
// one line by its object's name.
std::vector<SeenText> TextsBelow(int canvasOrder);

// Whether a card that lies over a text hides part of it: it should hide each of its lines whole, and all of its lines,
// or none.
bool HidesPartOf(const Rect& card, const SeenText& text);

// One sentence for each text of a screen below of which this card, shown on a screen of its own, hides a part.
std::vector<std::string> TextsCutBy(Widget& card);

// One sentence for each text that is cut off, covered by what is painted after it or overlaps another, and each
// control or text off the screen. A text is cut off by its own rectangle, by a clipping ancestor, or by the edge of a
// scroll view where nothing shows that it goes on: its last lines that show are whole, and no card around it is cut.
// Also one for each view of figures that has a figure on its stage and shows none of it, and for each picture that
// grows into the room left over but is squeezed in a list that scrolls.
std::vector<std::string> LayoutFaults();

// One sentence for each text on the map, other than a control's, that a label of another province, timer or board
// covers, wholly or in part, or whose outline crosses it, as a ring's circle does; that overlaps another's; or that the
// window's side cuts; for each pin, a control on the map without words, that lies on such a text; and for each
// picture kept in sight that labels hide. A covered text on the map is no fault of the
// screen's own layout, which `LayoutFaults` leaves out, but it hides a timer or a name that the player needs.
std::vector<std::string> MapLabelFaults();

}  // namespace Kolvane::Ui
