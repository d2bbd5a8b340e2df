/*
 * Decides when components get their calls, using one shared `State` of waiting lists. A new
 * component comes in through `Adopt` and is created at once or when the outermost build ends.
 * `Refresh` then compares whether it should run with whether it does, and lists it for its start
 * and phase calls, which the frame's run functions work through. Buried things stay in memory
 * until `FreeDestroyed` has made their last calls.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routines.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

using ComponentList = std::vector<Ref<Component>>;

struct State {
  int buildDepth = 0;
  ComponentList beingBuilt;
  std::vector<Ref<GameObject>> parentsOfBuilt;
  ComponentList awaitingStart;
  ComponentList inPhase[3];
  std::vector<std::unique_ptr<GameObject>> buriedObjects;
  std::vector<std::unique_ptr<Component>> buriedComponents;
};

State& state = *new State();

template <class Callback>
void Call(Component& component, Callback callback) {
  try {
    std::invoke(callback, component);
  } catch (const std::exception& error) {
    Log::Error("{0} on {1} failed: {2}", TypeName(typeid(component)), component.object().Path(), error);
  }
}

void CollectComponents(const GameObject& root, std::vector<Component*>& found) {
  root.Search([&](GameObject& object) {
    for (const auto& component : object.componentList()) found.push_back(component.get());
    return false;
  });
}

}  // namespace

void Lifecycle::Build(const std::function<void()>& build) {
  ++state.buildDepth;
  try {
    build();
  } catch (...) {
    // A failed build must also bring the depth back down, or later components would wait for ever
    // for `OnCreate`.
    FinishBuild();
    throw;
  }
  FinishBuild();
}

void Lifecycle::FinishBuild() {
  if (--state.buildDepth > 0) return;
  // Emptied before the calls, as these may start builds of their own that fill the lists again.
  ComponentList built = std::exchange(state.beingBuilt, {});
  const std::vector<Ref<GameObject>> parents = std::exchange(state.parentsOfBuilt, {});
  // Equal orders keep the order of adding: 0, -1, 0 gives second, first, third.
  std::stable_sort(built.begin(), built.end(),
                   [](const auto& a, const auto& b) { return a->CreationOrder() < b->CreationOrder(); });
  for (const Ref<Component>& component : built) Create(*component);
  for (const Ref<Component>& component : built) Refresh(*component);
  for (const Ref<GameObject>& parent : parents) ReportChildrenChanged(*parent);
}

void Lifecycle::Adopt(Component& component) {
  if (state.buildDepth > 0) return state.beingBuilt.push_back(component);
  Create(component);
  Refresh(component);
}

void Lifecycle::Create(Component& component) {
  if (component.IsDestroyed() || std::exchange(component.created_, true)) return;
  Call(component, &Component::OnCreate);
}

void Lifecycle::Refresh(Component& component) {
  const auto shouldRun = [&] {
    return component.enabled_ && !component.IsDestroyed() && component.object_->activeInHierarchy();
  };
  if (!component.created_) {
    // An earlier creation call may activate something whose own turn has not come yet.
    if (state.buildDepth > 0 || !shouldRun()) return;
    Create(component);
  }
  if (shouldRun() == component.running_) return;
  // Switched before the callback, so that a nested `Refresh` sees the new state and does not
  // repeat the call.
  component.running_ = !component.running_;
  if (!component.running_) return Call(component, &Component::OnDisable);

  // One switched off and on before its start is listed twice; `RunStarts` then passes over the
  // second entry.
  if (!component.started_) state.awaitingStart.push_back(component);
  for (int phase = 0; phase < Component::kPhases; ++phase) {
    // It may still be listed from an earlier run that `RunPhase` has not yet swept; a second entry
    // would call it twice in a pass.
    if (component.unused_[phase] || std::exchange(component.listed_[phase], true)) continue;
    state.inPhase[phase].push_back(component);
  }
  Call(component, &Component::OnEnable);
}

void Lifecycle::ReportChildrenChanged(GameObject& parent) {
  const auto& components = parent.componentList();
  for (size_t i = 0; i < components.size(); ++i) {
    if (!components[i]->created_ || parent.IsDestroyed()) continue;
    if (state.buildDepth == 0) {
      Call(*components[i], &Component::OnChildrenChanged);
    } else if (!Contains(state.parentsOfBuilt, Ref(parent))) {
      // Several children added in one build lead to one report, made by `FinishBuild`.
      state.parentsOfBuilt.push_back(parent);
    }
  }
}

void Lifecycle::RunStarts() {
  // An `OnStart` may set others running, so this goes on until none wait. One that has stopped is
  // dropped unstarted, and `Refresh` lists it again when it next runs.
  while (!state.awaitingStart.empty()) {
    for (const Ref<Component>& component : std::exchange(state.awaitingStart, {})) {
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      Call(*component, &Component::OnStart);
    }
  }
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*call)()) {
  ComponentList& list = state.inPhase[phase];
  // The count is fixed first: what joins the list during the pass waits for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running_ && component->started_) Call(*component, call);
  }
  std::erase_if(list, [phase](const Ref<Component>& component) {
    if (!component) return true;
    // The base version of a call sets `unused_`, so a component that does not override it leaves
    // the list after one call.
    component->listed_[phase] = component->running_ && !component->unused_[phase];
    return !component->listed_[phase];
  });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Component*> components;
  for (const GameObject* root : Scenes::Roots()) CollectComponents(*root, components);
  for (Component* component : components) {
    if (!component->IsDestroyed() && component->object_->activeInHierarchy()) Call(*component, std::cref(call));
  }
}

void Lifecycle::ReportSceneLoaded(const SceneInfo& scene) {
  Broadcast([&](Component& component) { component.OnSceneLoaded(scene); });
}

void Lifecycle::ReportFocus(bool focused) {
  Broadcast([=](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::ReportPause(bool paused) {
  Broadcast([=](Component& component) { component.OnPause(paused); });
}

void Lifecycle::ReportQuit() { Broadcast(&Component::OnQuit); }

void Lifecycle::Bury(std::unique_ptr<GameObject> object) { state.buriedObjects.push_back(std::move(object)); }
void Lifecycle::Bury(std::unique_ptr<Component> component) { state.buriedComponents.push_back(std::move(component)); }

void Lifecycle::ReportDestroyed(Component& component) {
  // Only what got `OnCreate` gets `OnDestroy`, and clearing the flag keeps it to once.
  if (std::exchange(component.created_, false)) Call(component, &Component::OnDestroy);
}

// Nothing is freed until every `OnDestroy` has run, since those may use each other and destroy more.
void Lifecycle::FreeDestroyed() {
  // Counts are kept, not iterators, since an `OnDestroy` may make the lists grow; the next round
  // takes what was added.
  size_t objectsDone = 0;
  size_t componentsDone = 0;
  while (objectsDone < state.buriedObjects.size() || componentsDone < state.buriedComponents.size()) {
    std::vector<Component*> components;
    while (componentsDone < state.buriedComponents.size()) {
      components.push_back(state.buriedComponents[componentsDone++].get());
    }
    while (objectsDone < state.buriedObjects.size()) CollectComponents(*state.buriedObjects[objectsDone++], components);
    for (Component* component : components) ReportDestroyed(*component);
  }
  Routines::DropEnded();
  // Moved out first, so that a destructor that buries something does not touch a list being
  // cleared.
  const auto objects = std::exchange(state.buriedObjects, {});
  const auto components = std::exchange(state.buriedComponents, {});
}

}  // namespace Kolvane
