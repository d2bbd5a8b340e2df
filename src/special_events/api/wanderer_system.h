#pragma once

#include <vector>

#include "core/api/service.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "special_events/api/wanderer.h"

namespace Kolvane {

class Hex_Info;

// What every wanderer's figure has, whatever its kind.
class WandererComponent : public Component, public IWanderer {
 public:
  Ref<Hex_Info> CurrentLocation;  // empty before it is first placed
  Shared<WandererPersonality> personality;
};

// The service of one kind of wanderer, with the record D and the component T.
template <class D, class T>
class IWandererSystemBase : public ISystemService {
 public:
  // In the order of their arrival.
  virtual const std::vector<Ref<T>>& WandererList() const = 0;
  virtual void CreateWanderer(Shared<D> data, Hex_Info& location) = 0;
  virtual void CreateWanderer(Shared<D> data) = 0;
  // It goes at the end of its kind's next decision pass.
  virtual void DeleteWanderer(Ref<T> wanderer) = 0;
  virtual void OnHexInfoOptionClicked(Hex_Info& hex, T& wandererComponent) = 0;
};

}  // namespace Kolvane
