#include "platform/base/numbers.h"
#include "playtest/map_driving.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "playtest/special_event_driving.h"
#include "special_events/api/blight.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

void StartEvent(Driver&, const std::string& name) {
  const auto type = ParseEnum<SpecialEventTypes>(name);
  // Its event means nothing without the faction.
  type == SpecialEventTypes::BlightFaction ? GetSystem<IBlightedFactionSystem>().CreateBlight()
                                           : StartSpecialEvent(type);
}

// On the player's free province nearest the capital, where `tap-land own` finds him; he has greeted the player.
void PlaceDoctorNearby(Driver& game, const std::string& id) {
  PlaceDoctor(ParseInt(id), NearestLand("own"));
  game.RunFrames();
}

// The nearest province of the kind, as `tap-land` finds it, catches the blight.
void Infect(Driver& game, const std::string& kind) {
  GetSystem<IBlightSystem>().AddBlightToTile(NearestLand(kind));
  game.RunFrames();
}

const Register<Step> kSpecialEvent({"special-event", "TYPE", StartEvent});
const Register<Step> kInfect({"infect", "KIND", Infect});
const Register<Step> kDoctor({"doctor", "ID", PlaceDoctorNearby});

}  // namespace
}  // namespace Kolvane
