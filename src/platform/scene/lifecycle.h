#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace Kolvane {

// Makes the components' calls at the right moments. For the engine's own use.
class Lifecycle {
 public:
  // Holds back the creation calls of what `build` adds until the outermost build has returned.
  static void Build(const std::function<void()>& build);
  static void Adopt(Component& component);
  // Calls `OnEnable` or `OnDisable` when one is due.
  static void Refresh(Component& component);
  static void ReportChildrenChanged(GameObject& parent);

  static void RunStarts();
  static void RunFixedStep() { RunPhase(Component::kFixedStep, &Component::OnFixedStep); }
  static void RunFrame() { RunPhase(Component::kFrame, &Component::OnFrame); }
  static void RunLateFrame() { RunPhase(Component::kLateFrame, &Component::OnLateFrame); }

  static void ReportSceneLoaded(const SceneInfo& scene);
  static void ReportFocus(bool focused);
  static void ReportPause(bool paused);
  static void ReportQuit();

  // Keeps a destroyed thing in memory until `FreeDestroyed`.
  static void Bury(std::unique_ptr<GameObject> object);
  static void Bury(std::unique_ptr<Component> component);
  static void FreeDestroyed();

 private:
  static void FinishBuild();
  static void Create(Component& component);
  static void RunPhase(Component::Phase phase, void (Component::*call)());
  static void Broadcast(const std::function<void(Component&)>& call);
  static void ReportDestroyed(Component& component);
};

}  // namespace Kolvane
