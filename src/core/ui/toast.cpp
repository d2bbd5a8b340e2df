#include "core/api/hud.h"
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
  static Ref<GameObject> shown;
  Destroy(shown);
  shown = Stack(Card(Label(text)).MaxWidth(780).PopIn().At(Place::Bottom, 0, -340))
              .Name("Toast")
              .With<Toast>()
              .Layer(UiLayer::Rewards)
              .Build();
}

}  // namespace Kolvane
