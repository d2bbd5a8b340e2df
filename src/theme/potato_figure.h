#pragma once

#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {

// What every figure can do. Idle, Walk, Dance, Sulk, Work and the five ways of fighting loop; Die and Flatten keep
// their last pose; the others go back to Idle. A blow lands at the progress `kBlowLands`.
KOLVANE_ENUM(PotatoMotion, Idle, Walk, Dance, Sulk, Work, Slash, Thrust, Bludgeon, SlowGunfire, RapidGunfire, Cheer,
             Wince, Rage, Shrug, Greet, Bow, Die, Flatten);

inline constexpr float kBlowLands = 0.5f;

// A living potato: a rig, and an animator on the same object that blinks and has a state named after each motion. It
// begins in "Idle". Give the animator the transitions and events that your figure needs:
//
//   const PotatoFigure rebel = AddPotato(parent, "rebel");
//   rebel.animator.OnTrigger("Win", "Cheer").WhenBool("Travel", true, "Walk").WhenBool("Travel", false, "Idle",
//   "Walk");
//
// In a screen, add it to a `FigureView`'s stage and set `animator.unscaledTime`.
struct PotatoFigure {
  GameObject& object;
  Potato_Rig_Controller& rig;
  Animator& animator;
};

// `character` is one of docs/art.md, or empty for a bare Russet.
PotatoFigure MakePotato(GameObject& object, std::string_view character = "");
// The same on a new child, "Potato".
PotatoFigure AddPotato(GameObject& parent, std::string_view character = "");

// A motion as a state, to add under another name or with events of its own.
AnimatorState MotionState(Potato_Rig_Controller& rig, PotatoMotion motion, std::string name = "");
// A motion at one moment, to build other poses from.
PotatoPose PoseOf(PotatoMotion motion, float t);

}  // namespace Kolvane
