/*
 * Builds the stage for an assassination attempt and plays the scenes on it. Each scene is a
 * function from progress to a place and a pose; Scene() wraps it as an animator state, and
 * triggers or the leader's own state choose which one runs. BuildAssassinationViews() creates the
 * widgets, hands over the leader and the view, and then adds the cast, which needs both. Later
 * Open() brings the leader in and resets the actors, while Close() starts a fade whose last event
 * calls Hide().
 */
#include "capital/ui/assassination_stage.h"

#include <cmath>

#include "capital/assassination_system.h"
#include "core/api/hud.h"
#include "map/api/scene_components.h"
#include "platform/animation/curves.h"
#include "platform/base/numbers.h"
#include "theme/potato_figure.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Vec2 kStageSize{560, 350};

// Places along the stage, in world units from the leader.
constexpr float kWings = 3.8f;
// Stalking ends here, and Striking and Foiled begin here, so the figure does not jump between
// scenes.
constexpr float kLurking = 1.6f;
constexpr float kStriking = 1.0f;
// Falling and Rising share this place, so the guard gets up where he fell.
constexpr float kGuardPost = -1.5f;

void Put(Potato_Rig_Controller& rig, float x, const PotatoPose& pose) {
  rig.object().SetLocalPosition({x, 0, -1});
  rig.Pose(pose);
}

// The remainder restarts the walk cycle: with 4 steps, a progress of 0.3 gives 1.2 and so 0.2 of
// the second cycle.
PotatoPose Walking(float t, float steps) { return PoseOf(PotatoMotion::Walk, std::fmod(t * steps, 1.0f)); }

PotatoPose Creeping(float t) {
  PotatoPose pose = Walking(t, 4);
  pose.lean = -12;
  pose.mood = PotatoMood::Sly;
  return pose;
}

// A state that puts the figure at a place and in a pose, both by its progress.
template <class Script>
AnimatorState Scene(Potato_Rig_Controller& rig, std::string name, float seconds, Script script, std::string next = "") {
  // The rig is held by reference and the script by value: the rig has to live as long as the
  // state, while the script may be a temporary.
  const auto pose = [&rig, script](float t) {
    const auto [x, stance] = script(t);
    Put(rig, x, stance);
  };
  return {.name = std::move(name), .seconds = seconds, .pose = pose, .next = std::move(next)};
}

using Moment = std::pair<float, PotatoPose>;

// At twice the distance of the wings, so that a waiting figure stands well beyond the point where
// the others enter.
Moment Offstage(float) { return {2 * kWings, {}}; }

Moment Stalking(float t) { return {Lerp(kWings, kLurking, EaseOut(t)), Creeping(t)}; }

// The blow takes the first 0.4 of the scene, and the assassin then walks off to the wings. Since
// the progress is doubled, he reaches kStriking halfway through the blow, at t = 0.2.
Moment Striking(float t) {
  const float blow = Stretch(t, 0, 0.4f);
  if (blow < 1) return {Lerp(kLurking, kStriking, 2 * blow), PoseOf(PotatoMotion::Slash, blow)};
  return {Lerp(kStriking, kWings, Stretch(t, 0.4f, 1)), Walking(t, 6)};
}

Moment Foiled(float t) {
  // For the first 0.3 of the scene he stands frightened where he lurked, and then he is thrown out
  // past the wings.
  const float flight = Stretch(t, 0.3f, 1);
  if (flight <= 0) return {kLurking, {.mood = PotatoMood::Scared}};
  return {Lerp(kLurking, kWings + 1, flight),
          {.offset = {0, Arch(flight)}, .topple = 300 * flight, .leftArm = 120, .mood = PotatoMood::Hurt}};
}

// The bodyguard leaps over the leader, in time or not.
Moment Rescuing(float t) {
  const float leap = Stretch(t, 0, 0.3f);
  // The thrust starts at 0.1, before the leap ends at 0.3, so the bodyguard strikes while still in
  // the air.
  PotatoPose pose = PoseOf(PotatoMotion::Thrust, Stretch(t, 0.1f, 0.55f));
  // Added, not assigned, to keep the offset that the thrust itself gives. The leap ends at 1.6 -
  // 0.4 = 1.2, just short of the lurking assassin.
  pose.offset.y += Arch(leap);
  return {Lerp(-kWings, kLurking - 0.4f, leap), pose};
}

Moment Falling(float t) { return {kGuardPost, PoseOf(PotatoMotion::Die, t)}; }
// The death played backwards.
Moment Rising(float t) { return {kGuardPost, PoseOf(PotatoMotion::Die, 1 - t)}; }

PotatoFigure AddActor(AssassinationStage& stage, const char* character) {
  const PotatoFigure actor = AddPotato(stage.view->stage(), character);
  // The stage is switched off between attempts, and the actor should come back in the state it
  // had.
  actor.animator.keepStateWhenDisabled = true;
  actor.animator.AddState(Scene(actor.rig, "Away", 0, Offstage)).WhenBool("Top", true, "Away", "Idle");
  // Open() resets the actors through this list, so one left out of it would keep the cues of the
  // last attempt.
  stage.cast.push_back(actor.animator);
  return actor;
}

// An assassin creeps up until the leader's fate is decided, and then "Save" says which way it went.
void CastAsAssassin(const PotatoFigure& actor, Ref<Animator> leader) {
  Animator& animator = actor.animator;
  // Both tests are needed. "Save" is false from Open() on, so without the leader's tag the
  // assassin would strike before anything was decided.
  const auto outcomeIs = [leader, &animator](bool saved) {
    return [leader, &animator, saved] { return leader->HasTag("Outcome") && animator.GetBool("Save") == saved; };
  };
  // The assassins come from the right, where x is positive, and the leader stands at 0.
  actor.rig.SetFacingRight(false);
  // Names no next state, because the way out of it is the outcome, not the end of the three
  // seconds.
  animator.AddState(Scene(actor.rig, "Stalking", 3, Stalking))
      .AddState(Scene(actor.rig, "Striking", 1.2f, Striking, "Away"))
      .AddState(Scene(actor.rig, "Foiled", 1.1f, Foiled, "Away"))
      .OnTrigger("Assassin", "Stalking")
      .When(outcomeIs(true), "Foiled", "Stalking")
      .When(outcomeIs(false), "Striking", "Stalking");
}

// In one scene the first spy is the assassin; in the other he is the guard whom the ninja fells.
void AddCast(AssassinationSystemContainer& container) {
  AssassinationStage& stage = *container.stage;
  const PotatoFigure spy1 = AddActor(stage, "spy1");
  CastAsAssassin(spy1, stage.leader);
  // "Falling" has no next state either: the guard lies there until "Respawn".
  spy1.animator.AddState(Scene(spy1.rig, "Falling", 0.9f, Falling))
      .AddState(Scene(spy1.rig, "Rising", 0.7f, Rising))
      .OnTrigger("DieAndWait", "Falling")
      .OnTrigger("Respawn", "Rising");

  const PotatoFigure spy2 = AddActor(stage, "spy2");
  spy2.animator.AddState(Scene(spy2.rig, "Rescuing", 1.1f, Rescuing)).OnTrigger("Saver", "Rescuing");

  const PotatoFigure ninja = AddActor(stage, "ninja");
  CastAsAssassin(ninja, stage.leader);

  // The container's own code cues the actors through these.
  container.spy1 = spy1.animator;
  container.spy2 = spy2.animator;
  container.ninja = ninja.animator;
}

void AnimateCurtain(AssassinationStage& stage) {
  Widget& widget = *stage.object().GetComponent<Widget>();
  stage.curtain = stage.object().AddComponent<Animator>();
  stage.curtain->keepStateWhenDisabled = true;
  // Sets full opacity again, since the last closing left the stage transparent.
  stage.curtain->AddState({.name = "Open", .pose = [&widget](float) { widget.opacity = 1; }})
      .AddState({.name = "Closing",
                 .seconds = 0.8f,
                 .pose = [&widget](float t) { widget.opacity = 1 - Stretch(t, 0.6f, 1); },
                 .events = {{.at = 1, .call = [&stage] { stage.Hide(); }}}});
}

void AnimateTapping(Animator& animator) {
  const auto press = [&object = animator.object()](float t) { object.SetLocalScale(1 - 0.25f * Arch(t)); };
  animator.AddState({.name = "Tapping", .seconds = 0.3f, .pose = press, .loops = true});
}

Node Stage(AssassinationSystemContainer& container, Ref<FigureView>& view) {
  const Node alert = Stack(OutlinedLabel("Assassin! Tap here, fast!", 36).Lines(1))
                         .Then(Wear(Skins::Flat(Palette::kDanger, 16)))
                         .Height(64)
                         .DockTop();
  const Node stage =
      Stack(FramedPicture("menu/stage", 1.6f), Figure(340, 3.2f).Clip().Fill().Margin(7, 7, 7, 7).Into(view),
            Node(alert).Into(container.assassinationNotification),
            Icon("icons/tap", 96)
                .At(Place::BottomLeft, 16, -14)
                .With<Animator>(AnimateTapping)
                .Into(container.assassinationTapIndicator),
            OutlinedLabel("", 64).Tint(Palette::kGold).At(Place::TopLeft, 24, 72).Into(container.assassinationText))
          .Name("Assassination")
          .Size(kStageSize.x, kStageSize.y)
          .At(Place::TopLeft)
          .Layer(UiLayer::Alarms)
          .PopIn()
          .OnTap(container, &AssassinationSystemContainer::TapForAssassination)
          .With<AssassinationStage>(AnimateCurtain)
          .Into(container.stage);
  // Inactive with the rest of the main interface under a full-screen menu, which holds the attempt.
  return Stack(stage).Name("Assassination Place").Size(kStageSize.x, kStageSize.y).Hidden();
}

Node LifeLossNotice(AssassinationSystemContainer& container) {
  return Row(Icon("icons/heart", 88),
             Column(OutlinedLabel("You lost a life!", 44), OutlinedLabel("", 36).Into(container.lifeLossHealthCount))
                 .Gap(0))
      .Name("Life Lost")
      .Then(Wear(Skins::Flat(Palette::kWell, 30)))
      .Padding(30, 18)
      .At(Place::Top, 0, 640)
      .Layer(UiLayer::Alarms)
      .PopIn()
      .With<Destroy_Component>([](Destroy_Component& timer) {
        // Switched off after four seconds and not destroyed, so that lifeLossObject can be shown
        // again for the next life.
        timer.JustDisable = true;
        timer.secondsDelay = 4;
      })
      .Into(container.lifeLossObject)
      .Hidden();
}

}  // namespace

void AssassinationStage::Open() {
  place->SetActive(true);
  StandOnPlace();
  // Also takes the curtain out of a closing that is still running, whose last event would hide the
  // new attempt.
  curtain->Play("Open");
  // Remembered the first time only. If the stage is opened again before Hide(), the leader's
  // parent is the stage itself, and he would never get back to the portrait.
  if (!portrait_) portrait_ = leader->object().parent();
  leader->object().SetParent(view->stage(), /*keepWorldPosition=*/false);
  for (const Ref<Animator>& actor : cast) {
    // A cue left from the last attempt would start its scene at once in this one.
    for (const char* cue : {"Save", "Saver", "Respawn"}) actor->SetBool(cue, false);
    actor->Play("Away");
  }
}

void AssassinationStage::Close() { curtain->Play("Closing"); }

void AssassinationStage::Hide() {
  // Needs an earlier Open(), which recorded the portrait.
  leader->object().SetParent(*portrait_, /*keepWorldPosition=*/false);
  // Ends the threatened pose if the attempt closed without an outcome; another state, such as one
  // that shows his fate, is left to play on.
  if (leader->IsIn("Threatened")) leader->Play("Idle");
  place->SetActive(false);
}

void AssassinationStage::StandOnPlace() {
  const Rect spot = place->GetComponent<Widget>()->screenRect();
  // The stage is anchored to the top left, so the corner of the place's rectangle serves as its
  // offset.
  object().GetComponent<Widget>()->offset = {spot.x, spot.y};
}

void BuildAssassinationViews(AssassinationSystemContainer& container, Animator& leader) {
  Ref<FigureView> view;
  const Ref<GameObject> place = AddToHud(HudSlot::Court, Stage(container, view));
  container.stage->place = place;
  LifeLossNotice(container).Build(MainInterface());
  // The leader and the view are set before AddCast(), which puts the actors into the view and lets
  // them watch the leader.
  container.PotatoCharacter = container.stage->leader = leader;
  container.stage->view = view;
  AddCast(container);
}

}  // namespace Kolvane
