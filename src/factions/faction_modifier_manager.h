/*
 * Declares the container through which the scene obtains its service for managing faction
 * modifiers.
 */
#pragma once

#include "core/api/service_container.h"
#include "factions/api/faction_modifiers.h"

namespace Kolvane {

class FactionModifierSystemContainer final : public SystemContainer<IManageFactionModifiers> {
  Shared<IManageFactionModifiers> CreateNewSystem() override;
};

}  // namespace Kolvane
