/*
 * Computes a potato's poses from a progress t that runs from 0 to 1, and turns them into animator
 * states. Each motion is a pure function of t; a table pairs it with its length and with what
 * follows its end. MotionState wraps a table entry in a state that hands the computed pose to the
 * rig. MakePotato builds the rig first, since the states hold a reference to it, then gives the
 * animator one layer for blinking and one for the body.
 */
#include "theme/potato_figure.h"

#include <array>
#include <cmath>

#include "platform/animation/curves.h"
#include "platform/base/random.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// Folding the lower half of a wave upwards makes two hops of each full wave, hence the halved
// count: three hops take one and a half waves.
float Hops(float t, float count) { return std::abs(Wave(t, count / 2)); }

// Draws back, strikes at `kBlowLands`, and recovers.
float Swing(float t, float rest, float drawn, float struck) {
  // The blow's value holds from `kBlowLands` to 0.6, so the strike can be seen before the
  // recovery. Starting and ending at `rest` lets a looping motion join without a jump. Slash's
  // weapon tilt goes 20, -45 at 0.35, 110 at 0.5, and back to 20.
  return Keys(t, {{0, rest}, {0.35f, drawn}, {kBlowLands, struck}, {0.6f, struck}, {1, rest}});
}

// Comes quickly, stays, and goes.
float Held(float t) { return Keys(t, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}); }

// Fields that a motion does not name keep the defaults of PotatoPose. The arms swing around 35,
// the value from which most of the one-off gestures also start and to which they return.
PotatoPose Idle(float t) {
  return {.lean = Wave(t),
          .stretch = 1 + 0.02f * Wave(t, 2),
          .leftArm = 35 + 5 * Wave(t, 2),
          .rightArm = 35 + 5 * Wave(t, 2),
          .weaponTilt = 8 + 2 * Wave(t)};
}

// The hop is the absolute value of the same wave that drives the legs, so the body is highest when
// the stride is widest. The arms take opposite signs and swing against each other.
PotatoPose Walk(float t) {
  return {.offset = {0, 0.08f * Hops(t, 2)},
          .lean = -4 + 4 * Wave(t),
          .leftArm = 35 + 25 * Wave(t),
          .rightArm = 35 - 25 * Wave(t),
          .stride = 30 * Wave(t)};
}

PotatoPose Dance(float t) {
  return {.offset = {0, 0.16f * Hops(t, 2)},
          .lean = 9 * Wave(t),
          .leftArm = 115 + 35 * Wave(t),
          .rightArm = 115 - 35 * Wave(t),
          .stride = 14 * Hops(t, 2),
          .mood = PotatoMood::Happy};
}

PotatoPose Sulk(float t) {
  return {.lean = 5 + 2 * Wave(t),
          .stretch = 0.94f + 0.015f * Wave(t),
          .leftArm = 14,
          .rightArm = 14,
          .weaponTilt = 35,
          .mood = PotatoMood::Sad};
}

PotatoPose Work(float t) {
  return {.lean = Swing(t, 0, 5, -12), .rightArm = Swing(t, 80, 140, 65), .weaponTilt = Swing(t, 20, -20, 100)};
}

PotatoPose Slash(float t) {
  return {.offset = {Swing(t, 0, -0.1f, 0.25f), 0},
          .lean = Swing(t, 0, 12, -16),
          .rightArm = Swing(t, 75, 160, 70),
          .stride = Swing(t, 0, 0, 20),
          .weaponTilt = Swing(t, 20, -45, 110),
          .mood = PotatoMood::Angry};
}

PotatoPose Thrust(float t) {
  return {.offset = {Swing(t, 0, -0.2f, 0.35f), 0},
          .lean = Swing(t, 0, 10, -12),
          .rightArm = Swing(t, 70, 65, 100),
          .stride = Swing(t, 5, 0, 28),
          .weaponTilt = Swing(t, 75, 80, 85),
          .mood = PotatoMood::Angry};
}

// The leap spans 0.15 to `kBlowLands`, so the figure comes down as the blow lands, drawn tall at
// 1.08 and then squashed to 0.88.
PotatoPose Bludgeon(float t) {
  return {.offset = {Swing(t, 0, 0, 0.2f), 0.25f * Arch(Stretch(t, 0.15f, kBlowLands))},
          .lean = Swing(t, 0, 14, -20),
          .stretch = Swing(t, 1, 1.08f, 0.88f),
          .rightArm = Swing(t, 80, 170, 75),
          .weaponTilt = Swing(t, 10, -55, 95),
          .mood = PotatoMood::Yelling};
}

PotatoPose SlowGunfire(float t) {
  // Nothing moves before the shot at `kBlowLands`; the kick peaks at 0.56 and has died away by
  // 0.95, within the loop.
  const float recoil = Keys(t, {{kBlowLands, 0}, {0.56f, 1}, {0.95f, 0}});
  return {.offset = {-0.15f * recoil, 0},
          .lean = 12 * recoil,
          .rightArm = 85,
          .weaponTilt = 90 - 22 * recoil,
          .mood = PotatoMood::Angry};
}

PotatoPose RapidGunfire(float t) {
  // Six kicks share the stretch from 0.2 to 0.8, a tenth of the motion each, with the fourth
  // starting at `kBlowLands`. The quiet ends leave a pause between bursts.
  const float recoil = Hops(Stretch(t, 0.2f, 0.8f), 6);
  return {.offset = {-0.05f * recoil, 0},
          .lean = 3 * recoil,
          .rightArm = 85,
          .stride = 12,
          .weaponTilt = 90 - 6 * recoil,
          .mood = PotatoMood::Yelling};
}

PotatoPose Cheer(float t) {
  const float arms = 35 + 115 * Held(t);
  return {.offset = {0, 0.3f * Hops(t, 3)},
          .stretch = 0.95f + 0.12f * Hops(t, 3),
          .leftArm = arms,
          .rightArm = arms,
          .mood = PotatoMood::Gleeful};
}

PotatoPose Wince(float t) {
  const float hit = Keys(t, {{0, 0}, {0.15f, 1}, {1, 0}});
  return {.offset = {-0.12f * hit, 0},
          .lean = 16 * hit,
          .stretch = 1 - 0.1f * hit,
          .leftArm = 35 + 70 * hit,
          .rightArm = 35 + 70 * hit,
          .mood = PotatoMood::Hurt};
}

PotatoPose Rage(float t) {
  // The shaking is multiplied by Held as well, so the arms are at 35 at both ends, however far the
  // wave has got.
  const float arms = 35 + (95 + 20 * Wave(t, 5)) * Held(t);
  return {.offset = {0, 0.07f * Hops(t, 5)},
          .lean = 5 * Wave(t, 5),
          .leftArm = arms,
          .rightArm = arms,
          .mood = PotatoMood::Yelling};
}

PotatoPose Shrug(float t) {
  const float arms = 35 + 70 * Held(t);
  return {.lean = 6 * Held(t), .stretch = 1 - 0.05f * Held(t), .leftArm = arms, .rightArm = arms};
}

PotatoPose Greet(float t) { return {.lean = -4 * Held(t), .leftArm = 35 + (100 + 22 * Wave(t, 3)) * Held(t)}; }

PotatoPose Bow(float t) {
  return {
      .lean = -24 * Held(t), .stretch = 1 - 0.08f * Held(t), .leftArm = 35 + 50 * Held(t), .mood = PotatoMood::Serene};
}

PotatoPose Die(float t) {
  // The fall takes the middle of the motion, and the last fifth adds a small bounce. Pose topples
  // the figure around its feet, so the 0.4 of height grows with the fall to lift the lying body.
  // The last pose, at 90 degrees, is the one that stays.
  const float fall = EaseIn(Stretch(t, 0.2f, 0.8f));
  return {.offset = {0.6f * fall, 0.4f * fall + 0.12f * Arch(Stretch(t, 0.8f, 1))},
          .topple = 90 * fall,
          .leftArm = 35 + 100 * Arch(t),
          .rightArm = 35 + 100 * Arch(t),
          .stride = 20 * fall,
          .mood = t < 0.75f ? PotatoMood::Hurt : PotatoMood::Dead};
}

PotatoPose Flatten(float t) {
  return {.stretch = 1 - 0.75f * EaseOut(t), .leftArm = 90, .rightArm = 90, .mood = PotatoMood::Dead};
}

// MotionState reads this as three cases: Loops repeats, Returns names "Idle" as the next state,
// and Stays does neither.
enum class Ending { Loops, Returns, Stays };

struct Motion {
  PotatoPose (*pose)(float t);
  float seconds;
  Ending ending;
};

// In the order of `PotatoMotion`.
constexpr auto kMotions = std::to_array<Motion>({{Idle, 3.6f, Ending::Loops},
                                                 {Walk, 0.6f, Ending::Loops},
                                                 {Dance, 0.9f, Ending::Loops},
                                                 {Sulk, 3, Ending::Loops},
                                                 {Work, 0.8f, Ending::Loops},
                                                 {Slash, 0.9f, Ending::Loops},
                                                 {Thrust, 0.9f, Ending::Loops},
                                                 {Bludgeon, 1.1f, Ending::Loops},
                                                 {SlowGunfire, 1.3f, Ending::Loops},
                                                 {RapidGunfire, 0.9f, Ending::Loops},
                                                 {Cheer, 1.4f, Ending::Returns},
                                                 {Wince, 0.5f, Ending::Returns},
                                                 {Rage, 1.2f, Ending::Returns},
                                                 {Shrug, 1.1f, Ending::Returns},
                                                 {Greet, 1.3f, Ending::Returns},
                                                 {Bow, 1.3f, Ending::Returns},
                                                 {Die, 0.9f, Ending::Stays},
                                                 {Flatten, 0.15f, Ending::Stays}});

// Each figure has a rhythm of its own, so that a crowd does not blink as one.
AnimatorState Blinking(Potato_Rig_Controller& rig) {
  // Drawn once per figure and captured below, so the gap between blinks stays the same for that
  // figure.
  const float seconds = Random::Cosmetic().Range(3.0f, 5.5f);
  // (1 - t) * seconds is the time left in the cycle, so the eyes shut for its last 0.12 seconds
  // whatever its length. In a cycle of 4 seconds that begins at t = 0.97. The rig is held by
  // reference and must outlive the state.
  return {.name = "Blinking",
          .seconds = seconds,
          .pose = [&rig, seconds](float t) { rig.SetBlinking((1 - t) * seconds < 0.12f); },
          .loops = true};
}

}  // namespace

PotatoPose PoseOf(PotatoMotion motion, float t) { return kMotions.at(ToInt(motion)).pose(t); }

AnimatorState MotionState(Potato_Rig_Controller& rig, PotatoMotion motion, std::string name) {
  const Motion& found = kMotions.at(ToInt(motion));
  // `found` refers into the table, which lives as long as the program, so the stored function may
  // keep the reference. The rig must outlive the state. A state under another name still returns
  // to "Idle", so its layer needs a state of that name.
  return {.name = name.empty() ? EnumName(motion) : std::move(name),
          .seconds = found.seconds,
          .pose = [&rig, &found](float t) { rig.Pose(found.pose(t)); },
          .loops = found.ending == Ending::Loops,
          .next = found.ending == Ending::Returns ? "Idle" : ""};
}

PotatoFigure MakePotato(GameObject& object, std::string_view character) {
  Potato_Rig_Controller& rig = Potato_Rig_Controller::AddTo(object);
  if (!character.empty()) rig.DressAs(character);
  auto& animator = object.AddComponent<Animator>();
  // States go to the layer added last, so "Body" must come after the blinking state and before the
  // motions. Separate layers let the eyes blink during any motion.
  animator.AddLayer("Eyes").AddState(Blinking(rig)).AddLayer("Body");
  for (const PotatoMotion motion : EnumValues<PotatoMotion>()) animator.AddState(MotionState(rig, motion));
  return {object, rig, animator};
}

PotatoFigure AddPotato(GameObject& parent, std::string_view character) {
  return MakePotato(parent.AddChild("Potato"), character);
}

}  // namespace Kolvane
