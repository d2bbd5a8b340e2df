#pragma once

#include <array>

namespace Kolvane {

// What each deity's three tiers do, for the deity picker and the sacrifice menu: `effectDescriptions.at(deityCode)`.
extern const std::array<std::array<const char*, 3>, 11> effectDescriptions;

}  // namespace Kolvane
