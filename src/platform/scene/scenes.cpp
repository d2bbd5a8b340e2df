/*
 * Keeps the registered scene definitions, the stack of loaded scenes and the objects that outlive
 * them. `Load` and `Unload` only queue requests; `CarryOutRequests` performs them, unloads first,
 * through `Remove` and `CarryOut`. Place 0 of the loaded list is the active scene and is refilled
 * rather than erased, so `Active` and `ActiveRoot` work at any time, even before the first load.
 * The searches go through `Roots`, which puts the surviving objects before the scenes.
 */
#include "platform/scene/scenes.h"

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/time.h"

namespace Kolvane::Scenes {
namespace {

struct Definition {
  SceneInfo info;
  Template build;
};

struct LoadedScene {
  SceneInfo info;
  std::unique_ptr<GameObject> root;
};

struct State {
  State() { loaded.push_back({{}, GameObject::NewRoot("")}); }

  std::vector<Definition> definitions;
  std::unique_ptr<GameObject> survivors = GameObject::NewRoot("Survivors");
  std::vector<LoadedScene> loaded;
  std::vector<Shared<SceneLoad>> loads;
  std::vector<std::string> unloads;
  Ref<Component> routineHost;
  Signal<const SceneInfo&> onLoaded;
  Signal<const SceneInfo&> onUnloaded;
};

// Never freed, so static destruction does not tear down the scenes; `DestroyAll` does that in a
// chosen order.
State& state = *new State();

// The result refers into the list of definitions, so it holds only until the next `Register`.
const Definition& Require(const std::function<bool(const SceneInfo&)>& matches, std::string_view asked) {
  for (const Definition& definition : state.definitions) {
    if (matches(definition.info)) return definition;
  }
  throw ArgumentError(Format("There is no scene {0}.", asked));
}

const Definition& Named(std::string_view name) {
  return Require([&](const SceneInfo& scene) { return scene.name == name; }, name);
}

// The lowest place always holds a root, so that code which runs while a scene goes finds one.
void Remove(size_t index) {
  // A copy, since the entry is overwritten or erased before the report at the end.
  const SceneInfo info = state.loaded[index].info;
  state.loaded[index].root->Destroy();
  Lifecycle::FreeDestroyed();
  Lifecycle::Bury(std::move(state.loaded[index].root));
  if (index == 0) {
    state.loaded[0] = {{}, GameObject::NewRoot("")};
  } else {
    state.loaded.erase(state.loaded.begin() + index);
  }
  Lifecycle::FreeDestroyed();
  // The nameless scene has the index -1, so replacing it at the first load reports nothing.
  if (info.buildIndex >= 0) Guard("Reporting an unloaded scene", [&] { state.onUnloaded.Emit(info); });
}

void RemoveAll() {
  // Goes from the top down: with three scenes, 2, 1 and then 0. One nameless entry is left.
  for (size_t index = state.loaded.size(); index-- > 0;) Remove(index);
  Time::ResetForNewScene();
}

void CarryOut(SceneLoad& load) {
  const SceneInfo& info = load.scene;
  if (info.mode == LoadMode::Replace) {
    // The nameless entry left by `RemoveAll` becomes the new scene instead of a second entry being
    // added. The new scene is thus the last one in either mode, which `back()` below relies on.
    RemoveAll();
    state.loaded[0].info = info;
    state.loaded[0].root->SetName(info.name);
  } else {
    state.loaded.push_back({info, GameObject::NewRoot(info.name)});
  }
  GameObject& root = *state.loaded.back().root;
  Guard("Building " + info.name, [&] { BuildTogether([&] { Named(info.name).build(root); }); });
  // Set before the reports, so that listeners already see a finished load.
  load.progress = 1;
  load.isDone = true;
  Lifecycle::ReportSceneLoaded(info);
  Guard("Reporting a loaded scene", [&] { state.onLoaded.Emit(info); });
  Lifecycle::RunStarts();
}

Ref<GameObject> FindFirst(const std::function<bool(GameObject&)>& matches) {
  for (const GameObject* root : Roots()) {
    if (GameObject* found = root->Search(matches)) return found;
  }
  return {};
}

}  // namespace

void Register(std::string name, int buildIndex, Template build) {
  // Registering a name again replaces its earlier definition.
  std::erase_if(state.definitions, [&](const Definition& definition) { return definition.info.name == name; });
  state.definitions.push_back({{std::move(name), buildIndex}, std::move(build)});
}

Shared<SceneLoad> Load(std::string_view name, LoadMode mode) {
  const auto load = MakeShared<SceneLoad>();
  // An unknown name throws here, at the request, and nothing is queued. The mode is then set on
  // the load's own copy, not on the definition.
  load->scene = Named(name).info;
  load->scene.mode = mode;
  state.loads.push_back(load);
  return load;
}

Shared<SceneLoad> Load(int buildIndex, LoadMode mode) {
  const auto hasIndex = [&](const SceneInfo& scene) { return scene.buildIndex == buildIndex; };
  return Load(Require(hasIndex, ToText(buildIndex)).info.name, mode);
}

// The name is not checked: one that matches no scene above the lowest has no effect.
void Unload(std::string_view name) { state.unloads.emplace_back(name); }

const SceneInfo& Active() { return state.loaded.front().info; }
GameObject& ActiveRoot() { return *state.loaded.front().root; }

bool IsLoaded(std::string_view name) {
  for (const LoadedScene& scene : state.loaded) {
    if (scene.info.name == name) return true;
  }
  return false;
}

void KeepAcrossScenes(GameObject& object) { object.SetParent(*state.survivors); }

std::vector<GameObject*> Roots() {
  std::vector<GameObject*> roots{state.survivors.get()};
  for (const LoadedScene& scene : state.loaded) roots.push_back(scene.root.get());
  return roots;
}

Ref<GameObject> Find(std::string_view name) {
  return FindFirst([&](GameObject& object) { return object.name() == name; });
}

Ref<GameObject> FindWithTag(std::string_view tag) {
  return FindFirst([&](GameObject& object) { return object.tag() == tag; });
}

Component& RoutineHost() {
  // The host sits under the active root and goes with it; the next call then makes a new one.
  if (!state.routineHost) state.routineHost = ActiveRoot().AddComponent<Component>();
  return *state.routineHost;
}

Signal<const SceneInfo&>& Loaded() { return state.onLoaded; }
Signal<const SceneInfo&>& Unloaded() { return state.onUnloaded; }

void CarryOutRequests() {
  // The queue is emptied first, so an unload asked for during this loop waits for the next call. A
  // load asked for here is still carried out below.
  for (const std::string& name : std::exchange(state.unloads, {})) {
    // Stops above 0, as the lowest scene cannot be unloaded. Counting down keeps an erase from
    // shifting places not yet visited.
    for (size_t index = state.loaded.size() - 1; index > 0; --index) {
      if (state.loaded[index].info.name == name) Remove(index);
    }
  }
  for (const Shared<SceneLoad>& load : std::exchange(state.loads, {})) {
    if (load->allowActivation) {
      CarryOut(*load);
    } else {
      load->progress = 0.9f;
      // Goes into the fresh queue and is looked at again on the next call. It does not hold up the
      // loads behind it.
      state.loads.push_back(load);
    }
  }
}

void DestroyAll() {
  RemoveAll();
  state.survivors->DestroyChildren();
  Lifecycle::FreeDestroyed();
  // Cleared last, to drop requests made while the objects were being destroyed as well.
  state.loads.clear();
  state.unloads.clear();
}

}  // namespace Kolvane::Scenes
