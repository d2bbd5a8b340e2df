/*
 * Hands a component's requests on to its object, `Lifecycle` and `Routines`; what stays here is
 * its enabled flag and its routine generation.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routines.h"

namespace Kolvane {

Component::~Component() = default;

GameObject& Component::object() const {
  if (!object_) throw NullReferenceError(TypeName(typeid(*this)) + " is not on an object yet.");
  return *object_;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
  if (IsDestroyed()) return;
  MarkDestroyed();
  Lifecycle::Bury(object().Detach(*this));
  // `object_` stays set after the detach, so an `OnDisable` that is due now can still reach the
  // object.
  Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { ++routineGeneration_; }

}  // namespace Kolvane
