/*
 * Lets the player pay potatoes to have the unhappy removed, and plays the mallet scene that goes
 * with it. A tap on the button passes through the menu to the manager, which starts the swing, has
 * IBigSpuder do the purge and then redraws the price and the button. The manager and the scene
 * meet only in the animator's parameters, so the names "switch" and "terminate" must stay the same
 * on both sides.
 */
#include "factions/ui/big_spuder_menu.h"

#include "core/api/audio_helper.h"
#include "factions/big_spuder.h"
#include "factions/ui/faction_widgets.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"
#include "platform/render/sprite_renderer.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class BigSpuderMenuManagement final : public IMenuManageBigSpuder {
 public:
  explicit BigSpuderMenuManagement(Big_Spuder_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.BigSpuderMenu->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { menu_.BigSpuderMenu->SetActive(false); }

  void UpdateObject() override {
    menu_.BigSpuderPotatoCost->SetText(ToText(GetSystem<IBigSpuder>().BigSpuderCostInt()) + " Potatoes");
    // The button and the note get opposite answers, so exactly one of them shows.
    menu_.TerminateButton->SetActive(CanAffordPurge());
    menu_.tooDearNote->SetActive(!CanAffordPurge());
  }

  void ActivateBigSpuder() override {
    // Asked before the purge, since paying for it may change the answer. It decides only whether
    // the mallet swings: TerminateBadSpuds is called either way.
    if (CanPurge()) {
      // std::exchange hands over the old value and stores its opposite, so the first purge sends
      // false (the left potato), the second true (the right one), and so on in turn. The bool is
      // set before the trigger because the swing reads it to pick its side.
      menu_.BigSpuderAnimator->SetBool("switch", std::exchange(UngoodBool_, !UngoodBool_));
      menu_.BigSpuderAnimator->SetTrigger("terminate");
    }
    GetSystem<IBigSpuder>().TerminateBadSpuds();
    UpdateObject();
  }

 private:
  Big_Spuder_Menu& menu_;
  bool UngoodBool_ = false;
};

// `side` is -1 or 1. Once flattened, the malcontent is soon replaced by another.
Animator& AddMalcontent(GameObject& stage, float side) {
  const PotatoFigure potato = AddMenuPotato(stage);
  potato.object.SetLocalPosition({1.95f * side, 0, 0});
  AnimatorState gone{.name = "Gone", .seconds = 0.7f, .next = "Sulk"};
  // The condition is always true, so the potato passes from Idle to Sulk without waiting. Flatten
  // leads to Gone, which lasts 0.7 seconds and ends in Sulk again.
  potato.animator.AddState(gone).When([] { return true; }, "Sulk", "Idle").State("Flatten").next = "Gone";
  return potato.animator;
}

void Swing(GameObject& mallet, float side, float t) {
  // For side 1 the angle goes from 0 to 14 as a wind-up, over to -76 for the blow, rests there and
  // returns to 0. Side -1 mirrors the signs.
  mallet.SetLocalRotation(-side * Keys(t, {{0, 0}, {0.15f, -14}, {0.35f, 76}, {0.6f, 76}, {1, 0}}));
}

// A mallet that stands on its handle between two sulking potatoes.
Animator& StagePurge(GameObject& stage) {
  Animator& left = AddMalcontent(stage, -1);
  Animator& right = AddMalcontent(stage, 1);
  SpriteRenderer& sprite = AddSprite(stage, "Mallet", "props/mallet", 1, {0, 0.45f, 0});
  // The pivot lies near one end of the picture, so a rotation swings the mallet about that end and
  // not about its middle.
  sprite.SetPivot({0.5f, 0.93f});
  GameObject& mallet = sprite.object();
  mallet.SetLocalScale(0.9f);

  Animator& animator = mallet.AddComponent<Animator>();
  animator.unscaledTime = true;
  // The lambdas run after this function has returned. Their captures refer to the scene's own
  // animators and mallet, not to locals, so those objects must live as long as the states do.
  const auto strike = [&animator, &left, &right] {
    (animator.GetBool("switch") ? right : left).Play("Flatten");
    Sounds().PlayUISound("squish");
  };
  const auto swing = [&animator, &mallet](float t) { Swing(mallet, animator.GetBool("switch") ? 1.0f : -1.0f, t); };
  return animator.AddState({.name = "Ready", .pose = [&mallet](float) { mallet.SetLocalRotation(0); }})
      .AddState({.name = "Terminate", .seconds = 0.6f, .pose = swing, .next = "Ready", .events = {{0.3f, strike}}})
      .OnTrigger("terminate", "Terminate");
}

}  // namespace

Big_Spuder_Menu& Big_Spuder_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<Big_Spuder_Menu>(scene);
  Panel("Big Spuder", Inset(Figure(440, 3.4f).Set<FigureView>([&menu](FigureView& view) {
          menu.BigSpuderAnimator = StagePurge(view.stage());
        })),
        Label("Big Spuder knows who is not smiling. Remove them, and the average improves."),
        Heading("<color=green>+1 Happiness</color>"), Cost("icons/potato").Into(menu.BigSpuderPotatoCost),
        RefusalNote("We cannot spare that many potatoes.").Into(menu.tooDearNote),
        DangerButton("Terminate").Into(menu.TerminateButton).OnTap(menu, &Big_Spuder_Menu::ActivateBigSpuder))
      .OnClose(menu, &Big_Spuder_Menu::DisableMenu)
      .KeepsUp(menu, &Big_Spuder_Menu::UpdateObject)
      .Into(menu.BigSpuderMenu)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageBigSpuder> Big_Spuder_Menu::CreateManager() { return MakeShared<BigSpuderMenuManagement>(*this); }

}  // namespace Kolvane
