#pragma once

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class IIndependentInitializable {
 public:
  virtual ~IIndependentInitializable() = default;
  virtual void InitializeIndependentClasses() = 0;
};

// Marks the start-up object, which carries the singletons, and starts them each time it is enabled.
class Static_Initialization final : public Component {
 public:
  static inline Ref<GameObject> Controller;

 private:
  void OnEnable() override;
};

// The scene's start-up object, made on the first call: `StartUpObject(scene).AddComponent<ChampionSpawner>()`.
GameObject& StartUpObject(GameObject& scene);

// A component of which the start-up object has one. New code is a service instead.
template <class T>
class Singleton : public Component, public IIndependentInitializable {
 public:
  // Empty when there is none.
  static Ref<T> Instance() {
    if (m_ShuttingDown && !m_Instance) {
      Log::Warning("[Singleton] Instance '{0}' already destroyed. Returning null.", TypeName<T>());
      return nullptr;
    }
    if (!m_Instance && Static_Initialization::Controller) {
      m_Instance = Static_Initialization::Controller->GetComponent<T>();
    }
    return m_Instance;
  }

 protected:
  void OnQuit() override { m_ShuttingDown = true; }

 private:
  static inline bool m_ShuttingDown = false;
  static inline Ref<T> m_Instance;
};

}  // namespace Kolvane
