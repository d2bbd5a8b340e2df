#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class RaidContainer;

class Defend_Menu : public MenuBase {
 public:
  virtual void EnableMenuWithRaidSetup(Ref<RaidContainer> raid) = 0;
};

}  // namespace Kolvane
