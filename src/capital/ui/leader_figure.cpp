/*
 * Seats the player's leader in the top bar and gives his animator the outcomes of an
 * assassination. BuildLeaderFigure lays down a throne and a figure view, puts a potato on that
 * view's stage and passes it to AnimateLeader, which adds states and ties them to named triggers.
 * The caller drives the returned animator by those triggers, and "Died" calls EndGame itself as it
 * finishes.
 */
#include "capital/ui/leader_figure.h"

#include "core/api/hud.h"
#include "map/api/figure_components.h"
#include "platform/animation/curves.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Looks at the portrait's stage late in the frame and shows the throne only while that stage has
// no children. It changes the opacity and leaves its own object active, so the check goes on
// running.
class EmptyThrone final : public Component {
 public:
  Ref<FigureView> portrait;

 private:
  void OnLateFrame() override {
    object().GetComponent<Widget>()->opacity = portrait->stage().childList().empty() ? 1 : 0;
  }
};

PotatoPose Tremble(float t) {
  return {.offset = {0.03f * Wave(t, 3), 0},
          .lean = 7,
          .stretch = 0.96f,
          .leftArm = 130 + 14 * Wave(t, 2),
          .rightArm = 130 - 14 * Wave(t, 2),
          .mood = PotatoMood::Scared};
}

// The motion, begun only when the assassin's blow has landed.
AnimatorState Struck(Potato_Rig_Controller& rig, std::string name, PotatoMotion motion, float seconds) {
  constexpr float kBlowSeconds = 0.25f;
  // t runs from 0 to 1 over the whole state, so the quarter second is turned into a share of it:
  // 0.25 / 1.1 is about 0.23 for "Injured", 0.25 / 1.4 about 0.18 for "Died". The motion itself
  // then runs in what remains.
  const auto pose = [&rig, motion, blow = kBlowSeconds / seconds](float t) {
    rig.Pose(t < blow ? Tremble(t) : PoseOf(motion, Stretch(t, blow, 1)));
  };
  return {.name = std::move(name), .seconds = seconds, .pose = pose, .tag = "Outcome"};
}

void AnimateLeader(const PotatoFigure& leader, CharacterPotatoController& controller) {
  Potato_Rig_Controller& rig = leader.rig;
  AnimatorState saved = MotionState(rig, PotatoMotion::Cheer, "Saved");
  saved.tag = "Outcome";
  AnimatorState injured = Struck(rig, "Injured", PotatoMotion::Wince, 1.1f);
  injured.next = "Idle";
  AnimatorState died = Struck(rig, "Died", PotatoMotion::Die, 1.4f);
  died.events = {{.at = 1, .call = [&controller] { controller.EndGame(); }}};
  // The clock has stopped for good by then.
  leader.animator.State("Flatten").onEnter = [&animator = leader.animator] { animator.unscaledTime = true; };

  leader.animator.keepStateWhenDisabled = true;
  // Idle, Wince and Flatten are not added here, so AddPotato must already have given them to the
  // animator.
  leader.animator
      .AddState(
          {.name = "Threatened", .seconds = 0.6f, .pose = [&rig](float t) { rig.Pose(Tremble(t)); }, .loops = true})
      .AddState(saved)
      .AddState(injured)
      .AddState(died)
      .OnTrigger("Assassination Trigger", "Threatened")
      .OnTrigger("Assassination Saved", "Saved")
      .OnTrigger("Injured", "Injured")
      .OnTrigger("Died", "Died")
      .OnTrigger("DeathNotAssassination", "Flatten")
      .OnTrigger("Missile Explosion", "Wince", "Idle");
}

}  // namespace

Animator& BuildLeaderFigure() {
  Ref<FigureView> portrait;
  Ref<EmptyThrone> throne;
  // The throne shows while he is away on the assassination stage.
  AddToHud(HudSlot::Leader, Icon("props/throne", 130).With<EmptyThrone>().Into(throne));
  AddToHud(HudSlot::Leader, Figure(176, 2.3f).Name("Leader").Into(portrait));
  // EmptyThrone reads through this Ref, so it must be set before the throne's first late frame.
  throne->portrait = portrait;
  portrait->origin = {0.5f, 0.91f};
  const PotatoFigure leader = AddPotato(portrait->stage());
  AnimateLeader(leader, leader.object.AddComponent<CharacterPotatoController>());
  return leader.animator;
}

}  // namespace Kolvane
