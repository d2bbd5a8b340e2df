#pragma once

#include "core/api/service.h"
#include "platform/base/enums.h"

namespace Kolvane {

// The values are the build indexes of the three scenes.
KOLVANE_ENUM(GameStates, MainMenu, Gameplay, Guide);

inline constexpr const char* kMainMenuScene = "Main_Menu";
inline constexpr const char* kGameScene = "Hex_Land";
inline constexpr const char* kGuideScene = "Guide_Scene";

class IGameStateController : public IControllerService {
 public:
  virtual GameStates CurrentGameState() const = 0;
  virtual void SetCurrentGameState(GameStates state) = 0;
};

}  // namespace Kolvane
