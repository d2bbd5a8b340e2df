/*
 * Looks through the widget trees for objects by name, and reports what is in sight, what would
 * take a tap and whether a popup waits. The searches stop below the Tutorial layer, so the
 * tutorial's own canvases do not answer them. ReturnToMap builds on the same search to press the
 * close buttons that remain.
 */
#include "tutorial/screen_search.h"

#include <algorithm>

#include "core/api/menu_manager.h"
#include "map/api/tapping.h"
#include "platform/ui/inspection.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget_tree.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Bounds the clicks in ReturnToMap, which would otherwise never end if a Close button stayed shown
// after its click.
constexpr int kMostPanels = 8;

int OrderOf(UiLayer layer) { return static_cast<int>(layer); }

Widget* FindInside(Widget& widget, std::string_view name) {
  if (widget.object().name() == name) return &widget;
  for (Widget* child : LayoutPass::Children(widget)) {
    if (Widget* found = FindInside(*child, name)) return found;
  }
  return nullptr;
}

bool BlocksAnyTaps(const Canvas& canvas) {
  return std::ranges::any_of(canvas.object().GetComponentsInChildren<Widget>(),
                             [](const Ref<Widget>& widget) { return widget->IsRunning() && widget->blocksTaps; });
}

}  // namespace

Widget* FindShownWidget(std::string_view name) {
  const std::vector<Widget*> roots = WidgetTree::Roots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    const Ref<Canvas> canvas = (*root)->object().GetComponent<Canvas>();
    if (canvas && canvas->order >= OrderOf(UiLayer::Tutorial)) continue;
    // Laid out before the search, so that the rectangle a caller reads from the found widget is
    // current.
    LayoutPass::Update(**root);
    if (Widget* found = FindInside(**root, name)) return found;
  }
  return nullptr;
}

std::vector<KeepClear> ThingsInSight() {
  std::vector<KeepClear> things;
  for (const Ui::Seen& seen : Ui::SeenBelow(OrderOf(UiLayer::Tutorial)))
    things.push_back({seen.area, seen.text, !seen.text});
  return things;
}

bool TakesTaps(Widget& widget) {
  // Asks what lies under the widget's middle: if another screen covers that point, the control
  // found is a foreign one and the answer is false.
  const Control* control = WidgetTree::ControlOf(WidgetTree::BlockerAt(widget.screenRect().center()));
  return control && control->interactable() && (control == &widget || control->object().IsBelow(widget.object()));
}

bool PopupIsOpen() {
  return std::ranges::any_of(Canvas::Shown(), [](const Canvas* canvas) {
    // A canvas in these layers that lets all taps through does not count as waiting.
    return canvas->order >= OrderOf(UiLayer::Dialogue) && canvas->order < OrderOf(UiLayer::Tutorial) &&
           BlocksAnyTaps(*canvas);
  });
}

void ReturnToMap() {
  GetController<IMenuController>().CloseAllOpenMenus();
  GetSystem<ITapSystem>().TurnOffInfoMenu();
  // Some panels are not on the stack of menus.
  for (int panel = 0; panel < kMostPanels; ++panel) {
    auto* close = dynamic_cast<Button*>(FindShownWidget("Close"));
    if (!close) return;
    close->Click();
  }
}

}  // namespace Kolvane
