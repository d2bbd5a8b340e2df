#pragma once

#include <cstdint>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Kolvane {

class GameObject;
struct SceneInfo;

// A piece of behaviour on a `GameObject`. Override the calls that you need; one that throws is logged and ends only
// itself. A component without per-frame calls costs nothing per frame.
class Component : public Tracked {
 public:
  ~Component() override;

  // Not yet available in the constructor.
  GameObject& object() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an object that is active in the hierarchy: true from `OnEnable` until `OnDisable`.
  bool IsRunning() const { return running_; }

  // Removes this component alone. It is at once not found any more, and its memory goes at the end of the frame.
  void DestroyComponent();

  // Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Once, when the object has been built with all its fields and children, whether it is active or not.
  virtual void OnCreate() {}
  // Whenever `IsRunning` turns true or false, at once.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first frame in which it runs.
  virtual void OnStart() {}
  // At the end of the frame in which it was destroyed, or when its scene goes.
  virtual void OnDestroy() {}

  // A direct child was added, removed or moved.
  virtual void OnChildrenChanged() {}

  // These reach every component on an active object.
  virtual void OnSceneLoaded(const SceneInfo& scene) {}
  virtual void OnFocus(bool focused) {}
  virtual void OnPause(bool paused) {}
  virtual void OnQuit() {}

  // Of the components built together, those with a lower number get `OnCreate` first.
  virtual int CreationOrder() const { return 0; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Routines;

  enum Phase : uint8_t { kFixedStep, kFrame, kLateFrame, kPhases };

  // While it runs. The two frame calls also come at time scale 0; the fixed step comes every 0.02 scaled seconds.
  // These are private since an override must not call them: that is how a component says it has no use for them.
  virtual void OnFixedStep() { unused_[kFixedStep] = true; }
  virtual void OnFrame() { unused_[kFrame] = true; }
  virtual void OnLateFrame() { unused_[kLateFrame] = true; }

  GameObject* object_ = nullptr;
  uint32_t routineGeneration_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool listed_[kPhases] = {};
  bool unused_[kPhases] = {};
};

}  // namespace Kolvane
