#pragma once

#include "capital/api/victory.h"
#include "core/api/service_container.h"

namespace Kolvane {

class Final_Defeat_Menu;
class Final_Victory_Menu;
class VictoryInfo_Menu;

// Puts the victory service into the scene, and hands it the pages that it fills.
class VictorySystemContainer final : public SystemContainer<IManageVictoryOptions> {
 public:
  Ref<Final_Defeat_Menu> defeatMenu;
  Ref<Final_Victory_Menu> victoryMenu;
  Ref<VictoryInfo_Menu> victoryInfoMenu;

 private:
  Shared<IManageVictoryOptions> CreateNewSystem() override;
};

}  // namespace Kolvane
