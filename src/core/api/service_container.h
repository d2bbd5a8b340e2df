#pragma once

#include "core/api/service.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

// The components that put services into a scene. See docs/services.md.
namespace Kolvane {

class ServiceBase : public Component {
 public:
  enum class Kind { Neither, System, Controller };

  virtual Kind kind() const { return Kind::Neither; }
  // Creates the service if need be, and registers it for the start-up.
  virtual void PrimerNotificationToServiceHandler() = 0;

 protected:
  void Register(Shared<IInitializeService> service);
};

// Marks a `ServiceHost` of any interface.
class IServiceHost {};

template <class T>
class ServiceHost : public ServiceBase, public IServiceHost {
 public:
  // The service, which is made on the first call.
  T& ReturnService() {
    if (!holder_) holder_ = CreateService();
    return *holder_;
  }

  void PrimerNotificationToServiceHandler() override {
    ReturnService();
    Register(holder_);
  }

 private:
  virtual Shared<T> CreateService() = 0;

  Shared<T> holder_;
};

// Holds a system of the interface T. Name the service's class too, when it is made without arguments:
//
//   class RNGSystemContainer final : public SystemContainer<IRNGSystem, RNGSystem> {};
template <class T, class Service = void>
class SystemContainer : public SystemContainer<T> {
  Shared<T> CreateNewSystem() override { return MakeShared<Service>(); }
};

template <class T>
class SystemContainer<T, void> : public ServiceHost<T> {
 public:
  ServiceBase::Kind kind() const final { return ServiceBase::Kind::System; }

 private:
  virtual Shared<T> CreateNewSystem() = 0;
  Shared<T> CreateService() final { return CreateNewSystem(); }
};

// The same for a controller, whose object survives scene loads.
template <class T, class Service = void>
class ControllerContainer : public ControllerContainer<T> {
  Shared<T> CreateNewController() override { return MakeShared<Service>(); }
};

template <class T>
class ControllerContainer<T, void> : public ServiceHost<T> {
 public:
  ServiceBase::Kind kind() const final { return ServiceBase::Kind::Controller; }

 private:
  virtual Shared<T> CreateNewController() = 0;
  Shared<T> CreateService() final { return CreateNewController(); }
};

// Puts a component on a new object that is named after it. Set its fields on the result.
template <class T>
T& AddObjectWith(GameObject& parent) {
  return parent.AddChild(TypeName<T>()).template AddComponent<T>();
}

// Services start in the order in which they are added, as far as their dependencies allow.
template <class Container>
Container& AddSystem(GameObject& scene) {
  static_assert(std::is_base_of_v<ServiceBase, Container>, "AddSystem takes the service's container");
  return AddObjectWith<Container>(scene);
}

}  // namespace Kolvane
