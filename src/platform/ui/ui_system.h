#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Control;
class DrawList;

// The interface as a whole: what the frame loop calls, and the little state that all widgets share.
namespace Ui {

// The first finger, in canvas units. PointerDown and Wheel tell whether a widget took it, so that it is not the map's.
bool PointerDown(Vec2 point);
void PointerMove(Vec2 point);
void PointerUp(Vec2 point);
void PointerCancel();
bool Wheel(Vec2 point, float notches);

// Once a frame, after the late calls: typing and coasting scroll views. Rectangles are worked out only on demand.
void Layout();
// Draws the screen's canvases. Those in the world are drawn with the world.
void Draw(DrawList& list);
// Brings what is still springing into view to rest, as for a screenshot.
void FinishAnimations();

// The control that was pressed last. A press anywhere else clears it.
Ref<Control> selected();

// Buttons click through this, and toggles through the second, which is told the state they were switched to.
void SetClickSound(std::function<void()> play);
void PlayClickSound();
void SetToggleSound(std::function<void(bool on)> play);
void PlayToggleSound(bool on);

}  // namespace Ui
}  // namespace Kolvane
