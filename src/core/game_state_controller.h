/*
 * Keeps the current game state, which starts as MainMenu and changes when `InitializeService`
 * recognises the scene or a caller sets it.
 */
#pragma once

#include "core/api/game_state.h"
#include "core/api/service_container.h"

namespace Kolvane {

class GameFiniteStateMechanism final : public IGameStateController {
 public:
  void InitializeService() override;
  GameStates CurrentGameState() const override { return gameState_; }
  void SetCurrentGameState(GameStates state) override;

 private:
  GameStates gameState_ = GameStates::MainMenu;
};

class GameStateControllerContainer final : public ControllerContainer<IGameStateController, GameFiniteStateMechanism> {
};

}  // namespace Kolvane
