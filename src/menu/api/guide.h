#pragma once

#include <string>

#include "core/api/game_state.h"

namespace Kolvane {

// Opens the encyclopedia of the rules on top of the current scene, and closes it again.
class IGuideController : public IControllerService {
 public:
  // `GuideName` is a page's title; "" is the front page.
  virtual void OpenGuide(const std::string& GuideName) = 0;
  virtual void CloseGuide(IGameStateController& GameStateHolder) = 0;
};

}  // namespace Kolvane
