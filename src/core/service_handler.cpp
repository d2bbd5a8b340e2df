/*
 * Starts the game's services in order and answers lookups for them. The first handler makes the
 * processors and controllers, sorts the containers found in the scenes, primes them, and then
 * initializes controllers before systems. A handler created while another lives destroys its own
 * object and has the living one rebuild the systems alone, so that controllers and processors
 * carry over. A controller or system enters its started list only once its InitializeService has
 * returned.
 */
#include "core/api/service_handler.h"

#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

using ServiceLookup::Group;

// Bounds the rounds over waiting services, so that two services that wait for each other end in an
// error log and not in an endless loop.
constexpr int kMostPasses = 140;

// The handler that the static functions work on. It must be set before a container registers, as
// the register functions use it unchecked.
ServiceHandler* instance = nullptr;

template <class T>
std::string ClassOf(const T& object) {
  return TypeName(typeid(object));
}

std::vector<Ref<ServiceBase>> FindAllServiceObjects() {
  std::vector<Ref<ServiceBase>> found;
  for (const GameObject* root : Scenes::Roots()) {
    for (const Ref<ServiceBase>& container : root->GetComponentsInChildren<ServiceBase>()) {
      // Containers on inactive objects are passed over, so their services are not started.
      if (container->object().activeInHierarchy()) found.push_back(container);
    }
  }
  Log::Info("There are {0} service bases in the game.", found.size());
  std::erase_if(found, [](const Ref<ServiceBase>& container) {
    if (dynamic_cast<const IServiceHost*>(container.Get())) return false;
    Log::Warning("The class {0} was removed from services because it didn't inherit from ServiceHost<T>.",
                 container->object().name());
    return true;
  });
  return found;
}

bool DuplicateService(const std::vector<Ref<ServiceBase>>& list, const std::type_info& type) {
  // Compares the exact class: a container derived from one in the list is no duplicate of it.
  return std::ranges::any_of(list, [&](const Ref<ServiceBase>& other) { return typeid(*other) == type; });
}

void PrimeServices(const std::vector<Ref<ServiceBase>>& containers) {
  for (const Ref<ServiceBase>& container : containers) container->PrimerNotificationToServiceHandler();
}

// The first match wins, so of two services with the same interface the one earlier in the list is
// found.
void* FirstOfType(const std::vector<Shared<IServiceObject>>& services, ServiceType type) {
  for (const Shared<IServiceObject>& service : services) {
    if (void* found = type.cast(*service)) return found;
  }
  return nullptr;
}

// The first dependency that has not started, or null.
const ServiceType* Awaited(const Shared<IInitializeService>& service,
                           const std::vector<Shared<IServiceObject>>& started) {
  // The service must implement IServiceDependOn, as the result of the cast is used unchecked.
  // InitializeServiceObjects puts only such services among the pending.
  for (const ServiceType& dependency : service.As<IServiceDependOn>()->ServicesToDependOn()) {
    if (!FirstOfType(started, dependency)) return &dependency;
  }
  return nullptr;
}

}  // namespace

// Goes up whenever a list of started services changes, so a result looked up under one value may
// be out of date under another.
int ServiceLookup::revision = 0;

void* ServiceLookup::Search(Group group, ServiceType type) {
  return FirstOfType(ServiceHandler::Services(group), type);
}

void ServiceLookup::ThrowNotFound(Group group, const std::type_info& type) {
  // Indexed by the numeric value of Group, so the rows must keep the order of the enum.
  static constexpr std::array<std::pair<const char*, const char*>, 3> kWords{{
      {"GetSystem Error", "System of interface "},
      {"GetController Error", "Controller of interface "},
      {"GetProcessor Error", "Processor of interface "},
  }};
  const auto [lookup, kind] = kWords.at(static_cast<size_t>(group));
  throw ArgumentError(Format("{0}: {1}{2} not found.", lookup, kind, TypeName(type)));
}

void ServiceBase::Register(Shared<IInitializeService> service) {
  // Only a controller's object is kept across scenes. A system belongs to its scene and is
  // registered anew in the next.
  if (kind() == Kind::System) {
    ServiceHandler::RegisterSystemToServiceHandler(std::move(service), *this);
  } else {
    Scenes::KeepAcrossScenes(object());
    ServiceHandler::RegisterControllerToServiceHandler(std::move(service), *this);
  }
}

ServiceHandler::~ServiceHandler() {
  // A surplus handler, which OnCreate destroys, must not clear the pointer to the one still in
  // use.
  if (instance != this) return;
  instance = nullptr;
  ++ServiceLookup::revision;
}

ServiceHandler* ServiceHandler::Instance() { return instance; }

void ServiceHandler::RegisterSystemToServiceHandler(Shared<IInitializeService> service, ServiceBase& container) {
  service->host_ = container;
  instance->RegisteredSystems.push_back(std::move(service));
}

void ServiceHandler::RegisterControllerToServiceHandler(Shared<IInitializeService> service, ServiceBase& container) {
  service->host_ = container;
  instance->RegisteredControllers.push_back(std::move(service));
}

bool ServiceHandler::AllSystemsStarted() {
  // Compares services started with containers found: with 12 system containers and one failed
  // service, 11 against 12 gives false.
  return instance && instance->SystemServices.size() == instance->SystemObjects.size();
}

const ServiceHandler::Started& ServiceHandler::Services(Group group) {
  static const Started kNone;
  if (!instance) return kNone;
  if (group == Group::Systems) return instance->SystemServices;
  return group == Group::Controllers ? instance->ControllerServices : instance->ProcessorServices;
}

void ServiceHandler::OnCreate() {
  if (instance) {
    object().Destroy();
    // This object is already marked for destruction, so the restart touches only the lists of
    // `instance`.
    InitializeOnlyServices();
    return;
  }
  instance = this;
  Scenes::KeepAcrossScenes(object());
  Log::Info("The ServiceHandler is starting the service initialization at its creation.");
  InitializeEverything();
}

void ServiceHandler::InitializeEverything() {
  SetUpProcessors();
  InstantiateAllControllers();
  // The search comes after the controllers are instantiated, so that the new copies are found
  // along with the containers placed in the scene.
  const Containers controllers = SortControllersAndSystems(FindAllServiceObjects());
  // Has to run before the assignment below, or the two lists would be equal and no difference
  // would be reported.
  CheckForDifferencesInControllerObjects(controllers);
  ControllerObjects = controllers;
  PrimeServices(ControllerObjects);
  PrimeServices(SystemObjects);
  Log::Info("Now starting the primary initialization process for controllers.");
  InitializeServiceObjects(RegisteredControllers, ControllerServices);
  Log::Info("Now starting the primary initialization process for systems.");
  InitializeServiceObjects(RegisteredSystems, SystemServices);
}

void ServiceHandler::InitializeOnlyServices() {
  // The started and registered systems are both emptied before priming, so that services of the
  // previous scene are neither found nor initialized again.
  instance->SystemServices.clear();
  ++ServiceLookup::revision;
  instance->RegisteredSystems.clear();
  // Sorting refills SystemObjects, but the controllers it returns are only compared and logged. A
  // controller that first appears in a later scene is not primed or started here.
  instance->CheckForDifferencesInControllerObjects(instance->SortControllersAndSystems(FindAllServiceObjects()));
  PrimeServices(instance->SystemObjects);
  Log::Info("Now starting the system-only initialization process.");
  InitializeServiceObjects(instance->RegisteredSystems, instance->SystemServices);
}

void ServiceHandler::SetUpProcessors() {
  for (const auto make : ProcessorAssets) {
    const Shared<IServiceObject> processor = make();
    if (!processor.As<IProcessorService>() && !processor.As<ProcessorBase>()) continue;
    Log::Info("Processor {0} is being added to the known services.", ClassOf(*processor));
    ProcessorServices.push_back(processor);
    ++ServiceLookup::revision;
  }
}

void ServiceHandler::InstantiateAllControllers() {
  for (const ControllerPrefab& prefab : ControllerPrefabs) {
    const std::string name = TypeName(*prefab.type);
    // ControllerObjects grows as the loop runs, so of two templates with one type the first is
    // instantiated.
    if (DuplicateService(ControllerObjects, *prefab.type)) {
      Log::Warning("A repeated service base type {0} was found among the controller templates.", name);
      continue;
    }
    GameObject& copy = Instantiate(prefab.build, Scenes::ActiveRoot());
    copy.SetName(name);
    ControllerObjects.push_back(copy.GetComponent<ServiceBase>());
  }
}

ServiceHandler::Containers ServiceHandler::SortControllersAndSystems(const Containers& found) {
  Containers controllers;
  // The systems are replaced in place, while the controllers are returned for the caller to keep
  // or only compare.
  SystemObjects.clear();
  for (const Ref<ServiceBase>& container : found) {
    if (container->kind() == ServiceBase::Kind::Neither) {
      Log::Warning(
          "The class {0} doesn't inherit from SystemContainer<> or ControllerContainer<>so it will be removed from "
          "sorting.",
          container->object().name());
      continue;
    }
    Containers& list = container->kind() == ServiceBase::Kind::System ? SystemObjects : controllers;
    if (!DuplicateService(list, typeid(*container))) list.push_back(container);
  }
  return controllers;
}

void ServiceHandler::CheckForDifferencesInControllerObjects(const Containers& controllers) const {
  std::string members;
  for (const Ref<ServiceBase>& controller : controllers) {
    if (Contains(ControllerObjects, controller)) continue;
    members += Format("Type: {0}, Name: {1}. \n", ClassOf(*controller), controller->object().name());
  }
  if (members.empty()) return;
  Log::Warning("There are new members in the new controller list than in the original list. They are: \n{0}", members);
}

// A service without dependencies may fail alone. The failure of any other ends the whole start-up.
void ServiceHandler::InitializeServiceObjects(const Registry& registry, Started& started) {
  Log::Info("There are {0} services to initialize.", registry.size());
  Registry pending;
  for (const Shared<IInitializeService>& service : registry) {
    // A service that finds the scene unplayable takes it down, and the other containers with it.
    if (!service->host_) continue;
    // Services with dependencies wait until each of the others has had its try.
    if (service.As<IServiceDependOn>()) {
      pending.push_back(service);
    } else {
      Guard("Starting " + ClassOf(*service), [&] { Initialize(service, started); });
    }
  }
  for (int pass = 1; pass <= kMostPasses && !pending.empty(); ++pass) {
    // Takes the whole batch and leaves `pending` empty to collect the next one. A service started
    // in this pass counts at once: if A waits for B and B for nothing unstarted, the order B, A
    // needs one pass, and A, B needs two.
    for (const Shared<IInitializeService>& service : std::exchange(pending, {})) {
      if (!service->host_) continue;
      // Only the list of this group is searched, so a system that names a controller as a
      // dependency would wait until the passes run out.
      if (Awaited(service, started)) {
        pending.push_back(service);
      } else {
        Initialize(service, started);
      }
    }
    if (pass == kMostPasses) Log::Info("for sake of debug purposes, the while loop has been broken.");
  }
  for (const Shared<IInitializeService>& service : pending) {
    const ServiceType* awaited = Awaited(service, started);
    // Nothing is awaited if the last dependency started in the final pass, after this service had
    // been looked at.
    Log::Error("{0} never started: it waits for {1}.", ClassOf(*service),
               awaited ? TypeName(*awaited->id) : "its turn");
  }
}

void ServiceHandler::Initialize(const Shared<IInitializeService>& service, Started& started) {
  Log::Info("The service of type {0} is being initialized.", ClassOf(*service));
  // Has to come first: if it throws, the service stays out of `started`, its dependents keep
  // waiting, and for a system AllSystemsStarted stays false.
  service->InitializeService();
  service->initialized_ = true;
  started.push_back(service);
  ++ServiceLookup::revision;
}

}  // namespace Kolvane
