/*
 * Connects the frame loop to the interface: pointer events go to one shared router, typing to the
 * focused input, and drawing to the root widget of each shown canvas. The two sounds are shared
 * callbacks that stay silent until set.
 */
#include "platform/ui/ui_system.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane::Ui {
namespace {

PointerRouter router;
std::function<void()> clickSound;
std::function<void(bool)> toggleSound;

void PassOnTyping() {
  // Layout calls this only while an input has the focus. Text goes before keys, so an Enter in the
  // same frame ends the edit with that text included.
  if (!Input::typed().empty()) TextInput::Focused()->Type(Input::typed());
  for (const Key key : Input::keys()) {
    // The focus is looked up again for each key, since Enter or a listener may drop it midway.
    if (const Ref<TextInput> input = TextInput::Focused()) input->Press(key);
  }
}

}  // namespace

bool PointerDown(Vec2 point) { return router.Down(point); }
void PointerMove(Vec2 point) { router.Move(point); }
void PointerUp(Vec2 point) { router.Up(point); }
void PointerCancel() { router.Cancel(); }
bool Wheel(Vec2 point, float notches) { return router.Wheel(point, notches); }

void Layout() {
  router.MeasureSpeed(Time::RealDelta());
  ScrollView::CoastAll(Time::RealDelta());
  if (TextInput::Focused()) Guard("Typing", PassOnTyping);
}

void Draw(DrawList& list) {
  for (const Canvas* canvas : Canvas::Shown()) {
    if (const Ref<Widget> root = canvas->object().GetComponent<Widget>()) WidgetTree::DrawRoot(*root, list);
  }
}

void FinishAnimations() { WidgetTree::FinishAnimations(); }

Ref<Control> selected() { return router.selected(); }

void SetClickSound(std::function<void()> play) { clickSound = std::move(play); }

void PlayClickSound() {
  // Calling an empty std::function would throw.
  if (clickSound) clickSound();
}

void SetToggleSound(std::function<void(bool on)> play) { toggleSound = std::move(play); }

void PlayToggleSound(bool on) {
  if (toggleSound) toggleSound(on);
}

}  // namespace Kolvane::Ui
