/*
 * Marks the paint grey before the widget draws, keeping any grey already set.
 */
#include "platform/ui/control.h"

namespace Kolvane {

void Control::Draw(DrawList& list, Vec2 size, Paint& paint) {
  paint.grey = paint.grey || !interactable_;
  Widget::Draw(list, size, paint);
}

}  // namespace Kolvane
