#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"
#include "platform/base/signal.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

enum class LoadMode { Replace, OnTop };

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  LoadMode mode = LoadMode::Replace;
};

// A load that was asked for. While `allowActivation` is false it is held back, with a progress of exactly 0.9f.
struct SceneLoad {
  SceneInfo scene;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// The loaded scenes. Loads and unloads happen at the end of the frame in which they are asked for. On a load the old
// scenes go first; then the new one is built, its creation calls run, the load is reported, and its start calls run.
namespace Scenes {

// `build` fills the scene's root object.
void Register(std::string name, int buildIndex, Template build);

Shared<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Replace);
Shared<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Replace);
// Only for a scene that was loaded on top.
void Unload(std::string_view name);

// The scene beneath any that were loaded on top; before the first load, a nameless one with the index -1.
const SceneInfo& Active();
GameObject& ActiveRoot();
bool IsLoaded(std::string_view name);

// Moves an object to where it survives every load.
void KeepAcrossScenes(GameObject& object);

// The root of the surviving objects, and then the scenes' roots from the lowest up.
std::vector<GameObject*> Roots();

// These walk all scenes: look once and keep the `Ref`.
Ref<GameObject> Find(std::string_view name);
Ref<GameObject> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
  for (const GameObject* root : Roots()) {
    if (Ref<T> found = root->GetComponentInChildren<T>()) return found;
  }
  return {};
}

// A host for routines that should last exactly as long as the active scene.
Component& RoutineHost();

Signal<const SceneInfo&>& Loaded();
// When the scene's objects are gone.
Signal<const SceneInfo&>& Unloaded();

// For the frame loop.
void CarryOutRequests();
// Destroys every scene and the surviving objects, as the program ends.
void DestroyAll();

}  // namespace Scenes
}  // namespace Kolvane
