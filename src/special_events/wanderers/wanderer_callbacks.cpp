/*
 * Logs an action key that a kind of wanderer does not handle, with that kind's own class.
 */
#include "special_events/wanderers/wanderer_callbacks.h"

#include "platform/base/log.h"

namespace Kolvane {

void WandererCallbacks::KeyedCallback(std::string_view callbackKey, const WandererVisit&) {
  Log::Info("The key {0} had no callback that corresponded to it for {1}", callbackKey, TypeName(typeid(*this)));
}

}  // namespace Kolvane
