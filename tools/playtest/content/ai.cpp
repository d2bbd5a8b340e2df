/*
 * Checks the content that computer factions and spies rely on: the tags in insults, the mission
 * pictures and the weights of each faction's actions. Mistakes are logged one by one, so a single
 * run lists them all.
 */
#include "ai/api/ai_base_values.h"
#include "ai/api/intatergence_data.h"
#include "ai/ui/diplomacy_panels.h"
#include "core/api/faction_descriptions.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "playtest/content.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

void CheckInsults(Driver&) {
  for (const std::string& insult : LoadPossibleInsults()) {
    // The known tag is removed first, so any "<" left over belongs to another: "<faction> fears
    // <animal>" becomes " fears <animal>" and is reported.
    if (ContainsText(Replace(insult, "<faction>", ""), "<")) Log::Error("An insult has an unknown tag: {0}", insult);
  }
}

void CheckMissionPictures(Driver&) {
  for (int type = 0; type < SpyMission::kCount; ++type) CheckPicture(Format("missions/{0}", type), "the spy menu");
}

// A weight of 0 would keep a faction from ever doing that thing.
void CheckBehaviour(Driver& game) {
  // The other two checks here leave the game unlaunched; this one launches it before asking for
  // the faction descriptions.
  game.Launch();
  for (Factions faction : kOriginalComputerFactions) {
    const AI_Base_Values& weights = FactionDescriptions().Behaviour(faction);
    for (int tickets : {weights.Build, weights.Colonize, weights.Train, weights.Research, weights.Farm}) {
      if (tickets < 1) Log::Error("data/factions.toml leaves an action of {0} without a ticket.", faction);
    }
  }
}

const Register<ContentCheck> kInsults({"ai-insults", CheckInsults});
const Register<ContentCheck> kMissions({"ai-missions", CheckMissionPictures});
const Register<ContentCheck> kBehaviour({"ai-behaviour", CheckBehaviour});

}  // namespace
}  // namespace Kolvane
