/*
 * Builds a single potato figure under an inactive parent, so it stays out of sight until the stand
 * on a shown screen moves it onto its own stage and makes it greet.
 */
#include "menu/frame/menu_potato.h"

#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kUnitsWithTallestHat = 2.6f;

class Stand final : public Component {
 public:
  Ref<Potato_Rig_Controller> potato;

 private:
  void OnLateFrame() override {
    GameObject& stage = object().GetComponent<FigureView>()->stage();
    // Once the figure is here there is nothing to do, so the greeting plays once for each move and
    // does not restart every frame.
    if (potato->object().parent() == &stage) return;
    potato->object().SetParent(stage, false);
    PlayMotion(*potato, "Greet");
  }
};

}  // namespace

Potato_Rig_Controller& AddMenuPotato(GameObject& scene) {
  GameObject& wings = scene.AddChild("Wings");
  wings.SetActive(false);
  const PotatoFigure leader = AddPotato(wings);
  leader.animator.unscaledTime = true;
  leader.rig.SetMood(PotatoMood::Happy);
  return leader.rig;
}

void PlayMotion(Potato_Rig_Controller& potato, const char* motion) {
  potato.object().GetComponent<Animator>()->Play(motion);
}

Node PotatoStand(Potato_Rig_Controller& potato, float height) {
  return Figure(height, kUnitsWithTallestHat).With<Stand>([&potato](Stand& stand) { stand.potato = potato; });
}

}  // namespace Kolvane
