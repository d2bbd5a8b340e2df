#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "playtest/campaign.h"
#include "playtest/invariants.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

using Values = const std::vector<std::string>&;
using Rest = const std::string&;

void OpenNewCampaign(Driver& game, Values values) {
  StartCampaign(game, ParseEnum<GameModes>(values.at(0)), ParseEnum<Difficulty>(values.at(1)));
}

void PassDays(Driver& game, Rest days) {
  Player(game, PlayerKind::idle).PlayUntilDay(DataReference::Day() + ParseInt(days));
}

// Pop-ups meanwhile get their last answer, usually the refusal, and the moves named after the seconds are made.
void PassSeconds(Driver& game, Rest rest) {
  std::istringstream words(rest);
  int seconds = 0;
  if (!(words >> seconds)) throw PlayError("play wants a number of seconds.");
  const std::vector<std::string> moves{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  for (const std::string& name : moves) {
    if (std::ranges::none_of(Register<Move>::All(), [&](const Move& move) { return move.name == name; }))
      throw PlayError(Format("No move is called \"{0}\".", name));
  }
  Player player(game, PlayerKind::idle);
  player.AlsoMake(moves);
  player.PlaySeconds(seconds);
}

// The totals of the campaign agree with its map and its running jobs. The player's development is held against the
// provinces' afresh, as on a campaign's first day.
void CheckBooks(Driver&, Rest) {
  const std::vector<std::string> broken = Invariants().Broken();
  if (!broken.empty()) throw PlayError(Join(broken, "\n"));
}

void Debug(Driver& game, Rest command) {
  RunDebugCommand(command);
  game.RunFrames();
}

const Register<Opening> kNew({"--new", "MODE DIFFICULTY", OpenNewCampaign});
const Register<Opening> kContinue({"--continue", "", [](Driver& game, Values) { ContinueCampaign(game); }});
const Register<Step> kDays({"days", "N", PassDays});
const Register<Step> kPlay({"play", "SECONDS [MOVE...]", PassSeconds});
const Register<Step> kDebug({"debug", "COMMAND [NUMBER]", Debug});
const Register<Step> kClock({"clock", "",
                             [](Driver&, Rest) { std::printf("second %d of the campaign\n", SecondOfCampaign()); }});
const Register<Step> kBooks({"books", "", CheckBooks});
const Register<Step> kShelter({"shelter", "", [](Driver&, Rest) { ShelterPlayer(); }});
const Register<Step> kReload({"reload", "", [](Driver& game, Rest) { SaveAndReload(game); }});

}  // namespace
}  // namespace Kolvane
