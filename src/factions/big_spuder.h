#pragma once

#include "core/api/service_container.h"
#include "factions/api/happiness.h"

namespace Kolvane {

// A purge never takes the last potato.
bool CanAffordPurge();
// Affordable, and researched.
bool CanPurge();

class BigSpuderSystemContainer final : public SystemContainer<IBigSpuder> {
  Shared<IBigSpuder> CreateNewSystem() override;
};

}  // namespace Kolvane
