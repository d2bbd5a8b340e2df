#pragma once

#include "core/api/service_container.h"
#include "factions/api/rebels.h"

namespace Kolvane {

// A rebellion breaks out at this progress.
inline constexpr int kFullRevoltProgress = 100;

class RebelSystemContainer final : public SystemContainer<IManageRebels> {
 public:
  Template RebellionVisualizer;  // has a rig and a SpriteSwitcher, and removes itself

 private:
  Shared<IManageRebels> CreateNewSystem() override;
};

}  // namespace Kolvane
