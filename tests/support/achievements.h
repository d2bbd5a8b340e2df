#pragma once

#include <algorithm>
#include <string_view>

#include "platform/services/game_services.h"

namespace Kolvane {

// True only when the service's list holds an entry of exactly this name that is also unlocked; an
// unknown name gives false.
inline bool Unlocked(std::string_view achievement) {
  return std::ranges::any_of(GameServices::achievements(),
                             [=](const Achievement& entry) { return entry.name == achievement && entry.unlocked; });
}

}  // namespace Kolvane
