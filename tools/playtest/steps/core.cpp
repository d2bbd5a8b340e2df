#include "playtest/campaign.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

using Values = const std::vector<std::string>&;
using Rest = const std::string&;

void OpenNewCampaign(Driver& game, Values values) {
  StartCampaign(game, ParseEnum<GameModes>(values.at(0)), ParseEnum<Difficulty>(values.at(1)));
}

const Register<Opening> kNew({"--new", "MODE DIFFICULTY", OpenNewCampaign});
const Register<Opening> kContinue({"--continue", "", [](Driver& game, Values) { ContinueCampaign(game); }});
const Register<Step> kReload({"reload", "", [](Driver& game, Rest) { SaveAndReload(game); }});

}  // namespace
}  // namespace Kolvane
