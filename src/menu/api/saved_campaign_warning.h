#pragma once

#include "theme/node.h"

namespace Kolvane {

// For above a button that begins a campaign. It says nothing while no campaign is saved.
Node SavedCampaignWarning();

}  // namespace Kolvane
