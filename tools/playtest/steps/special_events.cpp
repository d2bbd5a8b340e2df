#include "playtest/registry.h"
#include "playtest/script.h"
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

const Register<Step> kSpecialEvent({"special-event", "TYPE", StartEvent});

}  // namespace
}  // namespace Kolvane
