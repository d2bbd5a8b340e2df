/*
 * Shows short messages near the bottom of the screen, one at a time: a new toast destroys the one
 * before, and each destroys itself after 2.5 seconds.
 */
#include "core/api/audio_helper.h"
#include "core/api/hud.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class Toast final : public Component {
  void OnStart() override { StartRoutine(Linger()); }

  Routine Linger() {
    co_await RealSeconds(2.5f);
    object().Destroy();
  }
};

}  // namespace

void ShowToast(const std::string& text) {
  // Kept between calls so that the next toast can replace this one; it is empty on the first call.
  static Ref<GameObject> shown;
  Destroy(shown);
  shown = Stack(Card(Label(text)).MaxWidth(780).PopIn().At(Place::Bottom, 0, -340))
              .Name("Toast")
              .With<Toast>()
              .Layer(UiLayer::Rewards)
              .Build();
}

void RefuseWithToast(const std::string& why) {
  ShowToast(why);
  Sounds().PlayDenySound();
}

void TellCannotBeRead(const std::vector<std::string>& names, std::string_view then) {
  if (names.empty()) return;
  // One name gives "without it" and "save over it."; two or more give "them" in both places.
  const bool one = names.size() == 1;
  ShowToast(JoinInWords(names) + " cannot be read. The game goes on without " + (one ? "it" : "them") +
            ", and does not save over " + (one ? "it." : "them.") + (then.empty() ? "" : " " + std::string(then)));
}

}  // namespace Kolvane
