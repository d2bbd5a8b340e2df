#pragma once

#include <typeinfo>
#include <vector>

#include "core/api/error_loggable.h"
#include "platform/scene/ref.h"

// What a service is, and how to find one. See docs/services.md.
namespace Kolvane {

class Component;
struct AllSaveClasses;

class IServiceObject : public virtual Tracked {
 public:
  // True once `InitializeService` has returned; always true for a processor.
  virtual bool ServiceInitialized() const { return initialized_; }

 private:
  friend class ServiceHandler;
  bool initialized_ = false;
};

class IInitializeService : public virtual IServiceObject {
 public:
  // Builds or restores the service's state. It may use only the services that started before it.
  virtual void InitializeService() {}

  // The service's container, on which it runs its routines. Not there yet in the constructor.
  Component& host() const { return *host_; }

 private:
  friend class ServiceHandler;
  Ref<Component> host_;
};

// The bases of every service interface. A system lives as long as its scene, a controller as long as the application.
class ISystemService : public virtual IInitializeService {};
class IControllerService : public virtual IInitializeService {};
class IProcessorService : public virtual IServiceObject {};

// A table, cache or calculator that needs no start-up and lives as long as the application.
class ProcessorBase : public virtual IServiceObject {
 public:
  bool ServiceInitialized() const override { return true; }
};

// A system that keeps campaign state outside the records copies it there just before each save.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual void Save(AllSaveClasses& SaveData) = 0;
};

// A service interface, as a value.
struct ServiceType {
  template <class T>
  static ServiceType Of() {
    return {&typeid(T), [](IServiceObject& service) -> void* { return dynamic_cast<T*>(&service); }};
  }

  const std::type_info* id;
  // The service as this interface, or null.
  void* (*cast)(IServiceObject& service);
};

class IServiceDependOn {
 public:
  virtual ~IServiceDependOn() = default;
  const std::vector<ServiceType>& ServicesToDependOn() const { return serviceDependencies_; }

 protected:
  std::vector<ServiceType> serviceDependencies_;
};

// Derive from this to start only after the named services: `public DependsOn<IGameSaver, IMapList>`. What a base class
// lists counts too.
template <class... Interfaces>
class DependsOn : public virtual IServiceDependOn {
 protected:
  DependsOn() { (serviceDependencies_.push_back(ServiceType::Of<Interfaces>()), ...); }
};

namespace ServiceLookup {

enum class Group { Systems, Controllers, Processors };

// Changes whenever a service comes or goes.
extern int revision;
void* Search(Group group, ServiceType type);
[[noreturn]] void ThrowNotFound(Group group, const std::type_info& type);

template <Group group, class T>
T* Find() {
  static T* found = nullptr;
  static int foundInRevision = -1;
  if (foundInRevision != revision) {
    found = static_cast<T*>(Search(group, ServiceType::Of<T>()));
    foundInRevision = revision;
  }
  return found;
}

template <Group group, class T>
T& Get() {
  T* found = Find<group, T>();
  if (!found) ThrowNotFound(group, typeid(T));
  return *found;
}

}  // namespace ServiceLookup

// The first started service that implements T; an `ArgumentError` when there is none. A lookup costs next to nothing,
// so ask each time and keep no pointer.
template <class T>
T& GetSystem() {
  return ServiceLookup::Get<ServiceLookup::Group::Systems, T>();
}
template <class T>
T& GetController() {
  return ServiceLookup::Get<ServiceLookup::Group::Controllers, T>();
}
template <class T>
T& GetProcessor() {
  return ServiceLookup::Get<ServiceLookup::Group::Processors, T>();
}

// Null when there is none: for code that also runs in a scene without that service.
template <class T>
T* FindSystem() {
  return ServiceLookup::Find<ServiceLookup::Group::Systems, T>();
}
template <class T>
T* FindController() {
  return ServiceLookup::Find<ServiceLookup::Group::Controllers, T>();
}

}  // namespace Kolvane
