#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "platform/base/numbers.h"
#include "playtest/campaign.h"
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

void Debug(Driver& game, Rest command) {
  RunDebugCommand(command);
  game.RunFrames();
}

const Register<Opening> kNew({"--new", "MODE DIFFICULTY", OpenNewCampaign});
const Register<Opening> kContinue({"--continue", "", [](Driver& game, Values) { ContinueCampaign(game); }});
const Register<Step> kDays({"days", "N", PassDays});
const Register<Step> kDebug({"debug", "COMMAND [NUMBER]", Debug});
const Register<Step> kReload({"reload", "", [](Driver& game, Rest) { SaveAndReload(game); }});

}  // namespace
}  // namespace Kolvane
