/*
 * Makes the rivalry service around RivalMenu and offers steps of one point up or down. RivalMenu
 * must be set before the service is created.
 */
#pragma once

#include "core/api/service_container.h"
#include "factions/api/relations.h"

namespace Kolvane {

class Menu_PlayerRivalry;

class PlayerRivalrySystemContainer final : public SystemContainer<IManagePlayerRivalry> {
 public:
  void GainOneRivalryPoint() { ReturnService().AddRivalry(1); }
  void LoseOneRivalryPoint() { ReturnService().AddRivalry(-1); }

  Ref<Menu_PlayerRivalry> RivalMenu;

 private:
  Shared<IManagePlayerRivalry> CreateNewSystem() override;
};

}  // namespace Kolvane
