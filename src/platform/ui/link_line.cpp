/*
 * Turns both widgets' screen centres into its own coordinates at each draw, and draws nothing
 * while either is missing.
 */
#include "platform/ui/link_line.h"

#include "platform/render/draw_list.h"

namespace Kolvane {

void LinkLine::Draw(DrawList& list, Vec2 /*size*/, Paint& paint) {
  if (!from || !to) return;
  const Vec2 ends[] = {FromScreen(from->screenRect().center()), FromScreen(to->screenRect().center())};
  list.AddLine(ends, thickness, paint.Tinted(color_));
}

}  // namespace Kolvane
