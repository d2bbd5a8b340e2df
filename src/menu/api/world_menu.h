#pragma once

#include "core/api/mode_information.h"

namespace Kolvane {

// The main menu's world screen, for the screens that lead into a campaign: `Scenes::FindComponent<IWorldMenu>()`.
class IWorldMenu {
 public:
  virtual ~IWorldMenu() = default;
  virtual void SetSelectedMode(GameModes mode) = 0;
  // Starts a new campaign in the selected mode.
  virtual void NewGame() = 0;
};

}  // namespace Kolvane
