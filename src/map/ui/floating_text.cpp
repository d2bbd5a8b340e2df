/*
 * Makes labels that rise and fade on the map. Entering the animator's one state picks a sideways
 * drift, the pose turns progress into position and opacity, and the event at the end destroys or
 * deactivates the object. The text is set separately, after the object has been built.
 */
#include "map/ui/floating_text.h"

#include "map/api/hex_info.h"
#include "map/api/reward_dinglers.h"
#include "map/ui/popup_order.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/random.h"
#include "platform/ui/world_canvas.h"
#include "theme/theme.h"

namespace Kolvane {

Template FloatingText(FloatingTextStyle style) {
  return [style](GameObject& object) {
    object.SetName("Floating Text");
    Ref<Widget> label;
    Row(OutlinedLabel("", style.size).Tint(style.color), style.icon.empty() ? Node() : Icon(style.icon, style.size))
        .Gap(6)
        .Into(label)
        .InWorld(PopupOrder::kFloatingText)
        .Build(object);
    object.GetComponentInChildren<WorldCanvas>()->passing = true;

    auto& animator = object.AddComponent<Animator>();
    // Slowing or stopping the game's time does not hold the text up.
    animator.unscaledTime = true;
    animator.AddState({.name = "Rising",
                       .seconds = style.seconds,
                       .pose =
                           [label, &animator](float t) {
                             // The label climbs from 0.3 to 1.3 while it drifts, and starts to
                             // fade only at 0.55 of the time.
                             const float risen = EaseOut(t);
                             label->object().SetLocalPosition({animator.GetFloat("Drift") * risen, 0.3f + risen});
                             label->opacity = 1 - Stretch(t, 0.55f, 1);
                           },
                       .events = {{1, [&object, style] { style.reused ? object.SetActive(false) : object.Destroy(); }}},
                       .onEnter = [&animator] { animator.SetFloat("Drift", Random::Cosmetic().Range(-0.7f, 0.7f)); }});
  };
}

void SetFloatingText(GameObject& object, std::string text) {
  // The label must stay the first child, or the text is looked for in the wrong place.
  object.Child(0).GetComponentInChildren<Text>()->SetText(std::move(text));
}

GameObject& ShowFloatingText(Hex_Info& province, const std::string& text, const std::string& icon) {
  // This style is not reused, so the returned object lasts only until the text has faded, 1.6
  // seconds on.
  const FloatingTextStyle style{.icon = icon, .color = Palette::kGold, .size = 72, .seconds = 1.6f};
  GameObject& object = Instantiate(FloatingText(style), province.object(), {0, 0.5f});
  SetFloatingText(object, text);
  return object;
}

}  // namespace Kolvane
