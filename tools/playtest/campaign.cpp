#include "playtest/campaign.h"

#include "core/api/all_save_classes.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

void EnterGameScene(Driver& game) {
  if (auto* state = FindController<IGameStateController>()) state->SetCurrentGameState(GameStates::Gameplay);
  game.Launch(kGameScene);
}

}  // namespace

void StartCampaign(Driver& game, GameModes mode, Difficulty difficulty) {
  Preferences::SetInt("load", 0);
  Preferences::SetInt("GameMode", ToInt(mode));
  Preferences::SetInt("difficultyCode", ToInt(difficulty));
  Files::Delete(SAVE_FILE_NAME);
  EnterGameScene(game);
}

void ContinueCampaign(Driver& game) {
  Preferences::SetInt("load", 1);
  EnterGameScene(game);
}

void SaveAndReload(Driver& game) {
  GetSystem<IGameSaver>().Save(false);
  ContinueCampaign(game);
}

// FNV-1a, which a build without libraries can work out too.
std::string CampaignDigest() {
  uint64_t digest = 0xcbf29ce484222325;
  for (const unsigned char byte : Serialize(MakeShared<AllSaveClasses>(GetSystem<IGameSaver>().SavedClasses()))) {
    digest = (digest ^ byte) * 0x100000001b3;
  }
  return std::to_string(digest);
}

void InCampaign(Driver& game) { StartCampaign(game); }

void InLivedInCampaign(Driver& game) {
  StartCampaign(game);
  Player(game, PlayerKind::steady).PlayUntilDay(6);
}

}  // namespace Kolvane
