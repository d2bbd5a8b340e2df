/*
 * Paints a rounded box from back to front, as shadow, lip, face and gloss, with all but the shadow
 * tinted and, in a disabled control, turned nearly grey.
 */
#include "platform/ui/skin.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace Kolvane {
namespace {

constexpr Color kShadow{0.08f, 0.04f, 0.02f, 0.3f};
constexpr Color kGloss{1, 1, 1, 0.26f};
constexpr Color kLipShade{0.68f, 0.62f, 0.58f, 1};

void DrawGloss(DrawList& list, const Rect& face, const Skin& skin, const Paint& paint) {
  const float radius = std::min({skin.radius, face.width / 2, face.height / 2});
  const float inset = skin.outlineWidth + std::max(8.0f, radius * 0.4f);
  const float height = std::min(12.0f, face.height * 0.16f);
  // On a face 12 wide, insets of at least 8 a side leave no width, so no stripe is drawn.
  const Rect stripe{face.x + inset, face.y + skin.outlineWidth + height / 2, face.width - 2 * inset, height};
  if (!stripe.IsEmpty()) list.AddBox(stripe, {.fill = paint.Tinted(kGloss), .radius = height});
}

}  // namespace

Color Paint::Tinted(Color color) const {
  if (!grey) return color * tint;
  // With less contrast too, or a pale button would hardly change.
  const float level = 0.17f + 0.66f * color.Brightness();
  // Black gets a level of 0.17 and white 0.83. The alpha stays as it was until the tint is
  // applied.
  return Lerp(color, Color{level * 1.04f, level, level * 0.92f, color.a}, 0.9f) * tint;
}

void DrawSkin(DrawList& list, const Rect& rect, const Skin& skin, const Paint& paint) {
  if (skin.fill.a <= 0 && skin.outlineWidth <= 0) return;
  if (skin.shadow > 0) list.AddBox(rect.Moved({0, skin.shadow}), {.fill = kShadow, .radius = skin.radius});

  BoxStyle box{paint.Tinted(skin.fill * kLipShade), skin.radius, paint.Tinted(skin.outline), skin.outlineWidth};
  // With a height of 100 and a lip of 6, the face covers 0 to 94 and the darker copy 6 to 100, so
  // 6 of it shows below.
  const Rect face{rect.x, rect.y, rect.width, rect.height - skin.lip};
  if (skin.lip > 0) list.AddBox(face.Moved({0, skin.lip}), box);
  box.fill = paint.Tinted(skin.fill);
  list.AddBox(face, box);
  if (skin.gloss) DrawGloss(list, face, skin, paint);
}

}  // namespace Kolvane
