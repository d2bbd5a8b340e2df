#pragma once

#include "core/api/service_container.h"
#include "factions/api/relations.h"

namespace Kolvane {

class Menu_PlayerAlignment;

// A reform trades this much alignment for a reward, which only Red and Purple offer.
inline constexpr int kReformCost = 50;
bool CanReform();

class PlayerAlignmentSystemContainer final : public SystemContainer<IManagePlayerAlignment> {
 public:
  Ref<Menu_PlayerAlignment> AlignmentMenu;

 private:
  Shared<IManagePlayerAlignment> CreateNewSystem() override;
};

}  // namespace Kolvane
