#pragma once

namespace Kolvane {

class Node;

// For above a button that begins a campaign. It says nothing while no campaign is saved.
Node SavedCampaignWarning();

}  // namespace Kolvane
