#pragma once

#include <string>
#include <vector>

#include "core/api/service_container.h"

namespace Kolvane {

// Starts a scene's services when it is created, and answers the lookups. The first one survives and also starts the
// processors and controllers; a later one only has the survivor start that scene's systems, and goes.
class ServiceHandler final : public Component {
 public:
  ~ServiceHandler() override;

  template <class Processor>
  void AddProcessor() {
    ProcessorAssets.push_back([]() -> Shared<IServiceObject> { return MakeShared<Processor>(); });
  }

  template <class Container>
  void AddController() {
    ControllerPrefabs.push_back({&typeid(Container), [](GameObject& object) { object.AddComponent<Container>(); }});
  }

  // Null until the first one is created.
  static ServiceHandler* Instance();
  static void RegisterSystemToServiceHandler(Shared<IInitializeService> service, ServiceBase& container);
  static void RegisterControllerToServiceHandler(Shared<IInitializeService> service, ServiceBase& container);
  static void InitializeOnlyServices();
  // False when the scene's start-up failed, or left a system waiting.
  static bool AllSystemsStarted();
  // In the order in which they started.
  static const std::vector<Shared<IServiceObject>>& Services(ServiceLookup::Group group);

 private:
  using Containers = std::vector<Ref<ServiceBase>>;
  using Registry = std::vector<Shared<IInitializeService>>;
  using Started = std::vector<Shared<IServiceObject>>;

  struct ControllerPrefab {
    const std::type_info* type;
    Template build;
  };

  // Before every other creation call of the scene but the data registry's.
  int CreationOrder() const override { return -100; }
  void OnCreate() override;

  void InitializeEverything();
  void SetUpProcessors();
  void InstantiateAllControllers();
  // Keeps the systems, and returns the controllers.
  Containers SortControllersAndSystems(const Containers& found);
  void CheckForDifferencesInControllerObjects(const Containers& controllers) const;
  static void InitializeServiceObjects(const Registry& registry, Started& started);
  static void Initialize(const Shared<IInitializeService>& service, Started& started);

  std::vector<Shared<IServiceObject> (*)()> ProcessorAssets;
  Started ProcessorServices;
  std::vector<ControllerPrefab> ControllerPrefabs;
  Containers ControllerObjects;
  Registry RegisteredControllers;
  Started ControllerServices;
  Containers SystemObjects;
  Registry RegisteredSystems;
  Started SystemServices;
};

}  // namespace Kolvane
