#pragma once

#include "theme/node.h"

namespace Kolvane {

// The profile's prestige, gold chips and gem dust in a row, always up to date.
Node CurrencyBar();

}  // namespace Kolvane
