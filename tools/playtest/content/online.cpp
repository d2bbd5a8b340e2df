/*
 * Registers two checks on the online data: that achievements and leaderboards have their pictures,
 * and that the forbidden words leave the default tournament name as it is.
 */
#include "online/tournament/name_filter.h"
#include "online/tournament/tournament_client.h"
#include "platform/base/log.h"
#include "platform/services/game_services.h"
#include "platform/storage/assets.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

void CheckGameServices(Driver&) {
  // Called here because this check does not launch the game, and before the two lists are read.
  GameServices::Initialize();
  for (const Achievement& achievement : GameServices::achievements()) CheckPicture(achievement.icon, achievement.name);
  for (const Leaderboard& board : GameServices::leaderboards()) CheckPicture(board.icon, board.name);
}

// A line that is no pattern throws.
void CheckForbiddenWords(Driver&) {
  const std::string name = TournamentName();
  // Any difference counts, even a single letter removed.
  if (RemoveForbiddenWords(name, Assets::Read(TournamentController().forbiddenWords)) != name) {
    Log::Error("The forbidden words spoil the default name, {0}.", name);
  }
}

const Register<ContentCheck> kGameServices({"online-game-services", CheckGameServices});
const Register<ContentCheck> kForbiddenWords({"online-forbidden-words", CheckForbiddenWords});

}  // namespace
}  // namespace Kolvane
