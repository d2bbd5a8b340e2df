/*
 * Derives the starting game state from the active scene's build index, so the scene order must
 * match `GameStates`; an index outside MainMenu to Guide keeps the current state.
 */
#include "core/game_state_controller.h"

#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace Kolvane {

void GameFiniteStateMechanism::InitializeService() {
  const auto state = static_cast<GameStates>(Scenes::Active().buildIndex);
  if (state >= GameStates::MainMenu && state <= GameStates::Guide) SetCurrentGameState(state);
}

void GameFiniteStateMechanism::SetCurrentGameState(GameStates state) {
  Log::Info("The game state has changed from {0} to {1}.", gameState_, state);
  gameState_ = state;
}

}  // namespace Kolvane
