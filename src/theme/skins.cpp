/*
 * Gives a widget its skin, and changes its ink only when the fill's alpha exceeds 0.5.
 */
#include "theme/skins.h"

namespace Kolvane {

std::function<void(Widget&)> Wear(const Skin& skin) {
  return [skin](Widget& widget) {
    widget.skin = skin;
    if (skin.fill.a > 0.5f) widget.ink = IsLight(skin.fill) ? Palette::kInk : Palette::kPaper;
  };
}

}  // namespace Kolvane
