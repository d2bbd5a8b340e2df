#pragma once

#include "platform/base/log.h"

namespace Kolvane {

// A desktop has no store to be rated in.
inline void RequestStoreRating() { Log::Info("The store rating prompt was requested."); }

}  // namespace Kolvane
