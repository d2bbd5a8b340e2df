#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace Kolvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger; the mouse is one while its left button is down. Positions are on the canvas (origin
// top left, y down). Every touch is seen for one frame as Began and for a later one as Ended or
// Canceled, however quick it was.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};           // movement since the last frame
  Vec2 start{};           // where it began
  bool onWidget = false;  // it began on a widget, so it is not meant for the map

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// This frame's input. It is gathered before the widgets and the per-frame calls run.
namespace Input {

// In the order in which they began.
const std::vector<Touch>& touches();
// Where the mouse or the last finger is.
Vec2 pointer();
// Notches the wheel was turned; positive is away from the player.
float wheel();
// How much closer two fingers came, in canvas units (positive zooms out). The wheel stands in for
// them unless the pointer is over a widget of the screens; those that stand in the world let it through.
float pinch();

// Escape is the back key.
bool Pressed(Key key);
// The keys pressed this frame, in order. Never in the same frame as `typed` text.
const std::vector<Key>& keys();
// UTF-8 text typed this frame.
const std::string& typed();
// A text field switches this on while it has the focus, which shows a phone's keyboard.
void SetTextEntry(bool on);

}  // namespace Input
}  // namespace Kolvane
