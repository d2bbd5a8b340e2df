/*
 * Declares the service that creates the random number component in InitializeService and hands out
 * a reference to it, which is empty until then.
 */
#pragma once

#include "core/api/periodic_rng.h"
#include "core/api/service_container.h"

namespace Kolvane {

class RNGSystem final : public IRNGSystem {
 public:
  void InitializeService() override;
  Ref<PeriodicRNGContainer> RNGStorage() const override { return storage_; }

 private:
  Ref<PeriodicRNGContainer> storage_;
};

class RNGSystemContainer final : public SystemContainer<IRNGSystem, RNGSystem> {};

}  // namespace Kolvane
